#include "frames/frame_strip.h"

#include <QAction>
#include <QDockWidget>
#include <QItemSelectionModel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>

#include "commands/commands.h"
#include "frames/frame_strip_model.h"
#include "history/document_change.h"
#include "preview/preview_dock.h"
#include "session/editor_session.h"

TFrameStrip::TFrameStrip(TEditorSession& session, TCommands& commands, QMainWindow* window, TPreviewDock* preview)
    : QObject(&commands), FSession(session), DockFrames(new QDockWidget(tr("Frames"), window)),
      FrameStrip(new QListView) {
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
  FrameStrip->setGridSize(QSize(ThumbnailBox + 16, ThumbnailBox + 24));
  FrameStrip->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FrameStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FrameStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FrameStrip->setFixedHeight(ThumbnailBox + 24 + FrameStrip->horizontalScrollBar()->sizeHint().height() + 8);
  // The Frame menu's commands, on the thumbnails.
  FrameStrip->setContextMenuPolicy(Qt::ActionsContextMenu);
  FrameStrip->addActions(commands.Menu(TMenuId::Frame)->actions());

  DockFrames->setObjectName("DockFrames");
  DockFrames->setWidget(FrameStrip);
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

void TFrameStrip::DocumentChanged(const TDocumentChange& change) {
  FShowing = true;
  FModel->DocumentChanged(change);
  FShowing = false;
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
