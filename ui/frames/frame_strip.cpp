#include "frames/frame_strip.h"

#include <QAction>
#include <QDockWidget>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

#include "commands/commands.h"
#include "frames/frame_strip_model.h"
#include "history/document_change.h"
#include "files/dialogs.h"
#include "history/animation_step.h"
#include "frames/tag_bar.h"
#include "history/frame_order_step.h"
#include "preview/preview_dock.h"
#include "session/editor_session.h"

namespace {

// The strip's list: thumbnails dragged within it are dropped as a move of the selected frames.
class TFrameStripView : public QListView {
 public:
  explicit TFrameStripView(std::function<void(int before)> drop) : FDrop(std::move(drop)) {}

 protected:
  void dropEvent(QDropEvent* event) override {
    if (event->source() != this) {
      event->ignore();
      return;
    }
    // Before the thumbnail under the pointer, or after the last one.
    const QModelIndex under = indexAt(event->position().toPoint());
    int before = under.isValid() ? under.row() : model()->rowCount();
    if (under.isValid() && event->position().x() > visualRect(under).center().x()) ++before;
    event->setDropAction(Qt::IgnoreAction);  // the model is not asked to move anything itself
    event->accept();
    FDrop(before);
  }

 private:
  std::function<void(int)> FDrop;
};

}  // namespace

TFrameStrip::TFrameStrip(TEditorSession& session, TDialogs& dialogs, TCommands& commands, QMainWindow* window,
                         TPreviewDock* preview)
    : QObject(&commands), FSession(session), FDialogs(dialogs), DockFrames(new QDockWidget(tr("Frames"), window)),
      FrameStrip(new TFrameStripView([this](int before) { MoveSelectedFramesBefore(before); })) {
  setObjectName("FrameStripControls");
  // The thumbnails are drawn over the preview's background, and again when it changes.
  FModel = new TFrameStripModel(
      session, [preview] { return preview != nullptr ? preview->Options().Background : pbBlack; }, this);
  if (preview != nullptr) connect(preview, &TPreviewDock::BackgroundChanged, FModel, &TFrameStripModel::RedrawAll);

  FrameStrip->setObjectName("FrameStrip");
  FrameStrip->setModel(FModel);
  FrameStrip->setViewMode(QListView::IconMode);
  FrameStrip->setFlow(QListView::LeftToRight);
  FrameStrip->setWrapping(false);
  FrameStrip->setMovement(QListView::Static);
  FrameStrip->setResizeMode(QListView::Adjust);
  FrameStrip->setUniformItemSizes(true);
  FrameStrip->setIconSize(QSize(ThumbnailBox, ThumbnailBox));
  FrameStrip->setGridSize(QSize(ThumbnailBox + 16, ThumbnailBox + 2 * FrameStrip->fontMetrics().height() + 10));
  FrameStrip->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FrameStrip->setDragEnabled(true);
  FrameStrip->setAcceptDrops(true);
  FrameStrip->setDropIndicatorShown(true);
  FrameStrip->setDragDropMode(QAbstractItemView::DragDrop);
  FrameStrip->setDefaultDropAction(Qt::MoveAction);
  FrameStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FrameStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FrameStrip->setFixedHeight(FrameStrip->gridSize().height() + FrameStrip->horizontalScrollBar()->sizeHint().height() + 8);
  // The Frame menu's commands, on the thumbnails.
  FrameStrip->setContextMenuPolicy(Qt::ActionsContextMenu);
  FrameStrip->addActions(commands.Menu(TMenuId::Frame)->actions());

  // The tags' bars above the thumbnails.
  auto* strip = new QWidget;
  auto* column = new QVBoxLayout(strip);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  FTagBar = new TTagBar(session, FrameStrip);
  column->addWidget(FTagBar);
  column->addWidget(FrameStrip);
  connect(FTagBar, &TTagBar::TagClicked, this, &TFrameStrip::EditTag);
  connect(FrameStrip->horizontalScrollBar(), &QScrollBar::valueChanged, FTagBar, &TTagBar::Refresh);
  DockFrames->setObjectName("DockFrames");
  DockFrames->setWidget(strip);
  DockFrames->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
  window->addDockWidget(Qt::BottomDockWidgetArea, DockFrames);

  QAction* frames = DockFrames->toggleViewAction();  // checked while the strip is shown
  frames->setObjectName("MiFrames");
  frames->setText(QStringLiteral("Frames"));
  frames->setProperty("Tag", 0);
  QMenu* view = commands.Menu(TMenuId::View);
  QAction* before = nullptr;  // the preview's item, which the preview adds
  for (QAction* item : view->actions())
    if (item->objectName() == QLatin1String("MiPreview")) before = item;
  view->insertAction(before, frames);
  commands.Bind(THandler::MiSelectAllFramesClick, [this](QObject* sender) { MiSelectAllFramesClick(sender); });
  commands.Bind(THandler::MiFramePropertiesClick, [this](QObject* sender) { MiFramePropertiesClick(sender); });
  commands.Bind(THandler::MiNewTagClick, [this](QObject* sender) { MiNewTagClick(sender); });
  connect(FrameStrip, &QListView::doubleClicked, this, [this] { MiFramePropertiesClick(nullptr); });

  connect(&session, &TEditorSession::DocumentChanged, this, &TFrameStrip::DocumentChanged);
  connect(&session, &TEditorSession::FrameSelectionChanged, this, &TFrameStrip::ShowSelection);
  connect(FrameStrip->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFrameStrip::TakeSelection);
  connect(FrameStrip->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrameStrip::TakeSelection);
  ShowSelection();
}

int TFrameStrip::ThumbnailsDrawn() const { return FModel->ThumbnailsDrawn(); }

void TFrameStrip::MiSelectAllFramesClick(QObject*) {
  std::vector<int> all(std::size_t(FSession.Settings().FrameCount));
  for (std::size_t f = 0; f < all.size(); ++f) all[f] = int(f);
  FSession.SelectFrames(std::move(all));
}

void TFrameStrip::MiFramePropertiesClick(QObject*) {
  const std::vector<int> frames = FSession.SelectedFrames();
  const TSpriteDocument& document = FSession.Document();
  int milliseconds = document.Animation.Durations[std::size_t(document.Settings.CurrentFrame)];
  if (!FDialogs.AskFrameDuration(int(frames.size()), milliseconds)) return;
  FSession.Execute(MakeDurationStep(document.Animation, frames, milliseconds));
}

void TFrameStrip::MiNewTagClick(QObject*) {
  const TAnimation& animation = FSession.Document().Animation;
  const std::vector<int>& frames = FSession.SelectedFrames();
  TTag tag;
  for (int n = 1; tag.Name.empty(); ++n)
    if (FindTag(animation.Tags, "tag" + std::to_string(n)) == nullptr) tag.Name = "tag" + std::to_string(n);
  tag.First = frames.front();
  tag.Last = frames.back();
  if (FDialogs.AskTag(tag, false, FSession.Settings().FrameCount) != TDialogs::TTagAnswer::Ok) return;
  TAnimationEdit edit = MakeAddTagStep(animation, tag);
  if (edit.Check != TTagCheck::Ok) {
    FDialogs.ShowError(QString::fromUtf8(TagCheckText(edit.Check)), QStringLiteral("New tag"));
    return;
  }
  FSession.Execute(std::move(edit.Step));
}

void TFrameStrip::EditTag(const QString& name) {
  const TAnimation& animation = FSession.Document().Animation;
  const std::string old = name.toStdString();
  const TTag* found = FindTag(animation.Tags, old);
  if (found == nullptr) return;
  TTag tag = *found;
  switch (FDialogs.AskTag(tag, true, FSession.Settings().FrameCount)) {
    case TDialogs::TTagAnswer::Cancel:
      return;
    case TDialogs::TTagAnswer::Remove:
      FSession.Execute(MakeRemoveTagStep(animation, old));
      return;
    case TDialogs::TTagAnswer::Ok: {
      TAnimationEdit edit = MakeChangeTagStep(animation, old, tag);
      if (edit.Check != TTagCheck::Ok) {
        FDialogs.ShowError(QString::fromUtf8(TagCheckText(edit.Check)), QStringLiteral("Tag"));
        return;
      }
      FSession.Execute(std::move(edit.Step));
      return;
    }
  }
}

void TFrameStrip::MoveSelectedFramesBefore(int before) {
  const std::vector<int> moved = FSession.SelectedFrames();
  const int count = FSession.Settings().FrameCount;
  const std::vector<int> order = OrderMovingFrames(count, moved, before);
  std::unique_ptr<TEditStep> step = MakeFrameOrderStep(order);
  if (!step) return;
  FSession.InterruptPointer();
  FSession.Execute(std::move(step));
  std::vector<int> placed;
  for (int i = 0; i < count; ++i)
    if (std::binary_search(moved.begin(), moved.end(), order[std::size_t(i)])) placed.push_back(i);
  FSession.SelectFrames(std::move(placed));
}

void TFrameStrip::DocumentChanged(const TDocumentChange& change) {
  FShowing = true;
  FModel->DocumentChanged(change);
  FShowing = false;
  if (change.Animation || change.Settings) FTagBar->Refresh();
  if (change.CurrentFrame || change.Settings) ShowSelection();
}

void TFrameStrip::ShowSelection() {
  FShowing = true;
  const TDocumentSettings& s = FSession.Settings();
  QItemSelection selection;
  for (int f : FSession.SelectedFrames())
    if (f < FModel->rowCount()) selection.select(FModel->index(f), FModel->index(f));
  QItemSelectionModel* model = FrameStrip->selectionModel();
  model->setCurrentIndex(FModel->index(s.CurrentFrame), QItemSelectionModel::NoUpdate);
  model->select(selection, QItemSelectionModel::ClearAndSelect);
  FrameStrip->scrollTo(FModel->index(s.CurrentFrame));
  FShowing = false;
}

// A click makes its frame the current one; the frames selected go with it.
void TFrameStrip::TakeSelection() {
  if (FShowing) return;
  const QModelIndex current = FrameStrip->selectionModel()->currentIndex();
  std::vector<int> frames;
  for (const QModelIndex& index : FrameStrip->selectionModel()->selectedIndexes()) frames.push_back(index.row());
  if (current.isValid() && current.row() != FSession.Settings().CurrentFrame) {
    FSession.SetCurrentFrame(current.row());
    if (!std::binary_search(FSession.SelectedFrames().begin(), FSession.SelectedFrames().end(), current.row()))
      frames.push_back(current.row());
  }
  FSession.SelectFrames(std::move(frames));
  // The session may keep a frame the view dropped (the current one): show what it keeps.
  ShowSelection();
}
