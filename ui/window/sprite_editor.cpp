#include "window/sprite_editor.h"

#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/window_icon.h"
#include "canvas/canvas_area.h"
#include "commands/commands.h"
#include "files/dialogs.h"
#include "frames/frame_strip.h"
#include "menus/edit_commands.h"
#include "menus/selection_commands.h"
#include "menus/file_commands.h"
#include "menus/frame_commands.h"
#include "menus/view_commands.h"
#include "panel/frame_controls.h"
#include "panel/settings_panel.h"
#include "panel/settings_tooltips.h"
#include "preview/preview_dock.h"
#include "settings/settings_file.h"
#include "session/editor_session.h"
#include "status/byte_inspector.h"
#include "tools/tool_bar.h"
#include "window/caption.h"

namespace {

// The one local file the data names, or an empty string.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  return urls.front().toLocalFile();
}

// A sideways wheel scrolls sideways, as the vertical wheel does with Shift.
void WheelOf(const QWheelEvent* event, Qt::KeyboardModifiers& shift, int& delta) {
  const QPoint angle = event->angleDelta();
  shift = event->modifiers();
  delta = angle.y();
  if (delta == 0 && angle.x() != 0) {
    delta = angle.x();
    shift |= Qt::ShiftModifier;
  }
}

}  // namespace

// The parts, each a child of the window: made in this order, gone with it.
struct TSpriteEditor::TParts {
  std::unique_ptr<TDialogs> Dialogs;
  TEditorSession* Session = nullptr;
  TCommands* Commands = nullptr;
  TSettingsPanel* Settings = nullptr;
  TFrameControls* Frames = nullptr;
  TCanvasArea* Canvas = nullptr;
  TToolBar* Tools = nullptr;
  TFileCommands* Files = nullptr;
  TViewCommands* View = nullptr;
  TByteInspector* Inspector = nullptr;
  QString SettingsFile;        // empty: nothing is kept between runs
  bool GrowAtFirstShow = false;  // first start: the window grows to show the whole canvas when it shows
};

TSpriteEditor::TSpriteEditor(std::unique_ptr<TDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), F(std::make_unique<TParts>()) {
  setObjectName("SpriteEditor");
  setWindowTitle(QString::fromLatin1(BaseCaption));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);  // a project file dropped onto the window opens (FormDropFile)
  // The system sans font, 11 pixels high and a little narrowed, so that the captions fit the
  // panel's fixed places.
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  font.setStretch(85);
  setFont(font);

  F->Dialogs = dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>(this);
  TEditorSession& session = *(F->Session = new TEditorSession(this));
  auto* client = new QWidget(this);
  F->Settings = new TSettingsPanel(session, client);
  F->Commands = new TCommands(menuBar(), session);
  F->Frames = new TFrameControls(session, *F->Commands, client);
  F->Settings->DockAtBottom(F->Frames->CommandButtons(), F->Frames->Panel());
  F->Canvas = new TCanvasArea(session, this);
  F->Files = new TFileCommands(session, *F->Dialogs, *F->Commands, this);
  new TEditCommands(session, *F->Dialogs, *F->Commands);
  new TSelectionCommands(session, *F->Dialogs, *F->Commands);
  new TFrameCommands(session, *F->Commands);
  F->View = new TViewCommands(session, *F->Commands, this);
  new TFrameStrip(session, *F->Dialogs, *F->Commands, this, F->View->Preview());
  F->Commands->FinishShortcuts();
  F->Inspector = new TByteInspector(session, statusBar());
  F->Tools = new TToolBar(session, this);

  auto* layout = new QHBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(F->Settings->Widget());
  auto* canvasSide = new QVBoxLayout;
  canvasSide->setContentsMargins(8, 8, 8, 8);
  canvasSide->addWidget(F->Canvas->Widget());
  layout->addLayout(canvasSide, 1);
  setCentralWidget(client);

  SetSettingsToolTips(F->Settings->Widget());
  std::vector<QWidget*> order = F->Settings->TabChain();
  const std::vector<QWidget*> frames = F->Frames->TabChain();
  order.insert(order.end(), frames.begin(), frames.end());
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  findChild<QWidget*>(QStringLiteral("SpinEditGridX"))->setFocus();

  connect(F->Canvas, &TCanvasArea::PointerOver, F->Settings, &TSettingsPanel::ShowPosition);
  connect(F->Canvas, &TCanvasArea::PointerOver, F->Inspector, &TByteInspector::InspectCell);
  connect(F->Files, &TFileCommands::DocumentRenewed, F->Canvas, &TCanvasArea::ScrollToOrigin);

  // A client area of 617 x 450 between the menu bar and tool bar above and the status bar
  // below, the frame strip docked below it, centred on the screen.
  resize(617, 450 + findChild<QDockWidget*>(QStringLiteral("DockFrames"))->sizeHint().height() +
                  style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent) +
                  menuBar()->sizeHint().height() + findChild<QToolBar*>()->sizeHint().height() +
                  statusBar()->sizeHint().height());
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The file part goes first, while the session is there: its recovery copy takes the changes not
// written yet.
TSpriteEditor::~TSpriteEditor() { delete F->Files; }

TEditorSession& TSpriteEditor::Session() const { return *F->Session; }

void TSpriteEditor::StartRecovery(const QString& folder) { F->Files->StartRecovery(folder); }

void TSpriteEditor::UseSettingsFile(const QString& path, bool reset) {
  TRememberedSettings remembered = reset ? TRememberedSettings() : ReadSettingsFile(path);
  // A file of another version of the program stays as that version wrote it.
  F->SettingsFile = remembered.Foreign ? QString() : path;
  TEditorSession& session = *F->Session;
  session.SetZoom(remembered.View.Zoom);
  session.SetGrid(remembered.View.Grid);
  session.SetOnionSkin(remembered.View.OnionSkin);
  session.SetMirror(remembered.View.Mirror);
  session.SetTool(remembered.View.Tool);
  F->View->Preview()->SetOptions(remembered.Preview);
  F->Files->SetMemory(remembered.Files);
  // Without a size that can be restored the window takes the first start's; the docks keep
  // their first layout when theirs cannot be restored.
  F->GrowAtFirstShow = remembered.FirstStart || !restoreGeometry(remembered.Geometry);
  if (!remembered.FirstStart) restoreState(remembered.DockState);
}

// At the first start the window grows until the whole canvas shows, within the screen, and
// stays centred on it.
void TSpriteEditor::SizeToCanvas() {
  const auto* area = qobject_cast<const QScrollArea*>(F->Canvas->Widget());
  if (!area || !area->widget()) return;
  const QSize missing = area->widget()->size() - area->viewport()->size();
  QSize wanted = size() + QSize(std::max(0, missing.width()), std::max(0, missing.height()));
  if (const QScreen* s = screen()) {
    const QRect free = s->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    // Where one direction cannot fit, its scroll bar takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize room = free.size() - frame;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    wanted = wanted.boundedTo(room);
    resize(wanted);
    const QSize outer = wanted + frame;
    move(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2);
  } else {
    resize(wanted);
  }
}

void TSpriteEditor::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (F->GrowAtFirstShow) {
    F->GrowAtFirstShow = false;
    SizeToCanvas();
  }
  F->Files->FormShow();
}

void TSpriteEditor::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  F->Files->FormCloseQuery(this, canClose);
  event->setAccepted(canClose);
  if (!canClose || F->SettingsFile.isEmpty()) return;
  TRememberedSettings remembered;
  remembered.FirstStart = false;
  remembered.Geometry = saveGeometry();
  remembered.DockState = saveState();
  remembered.View = F->Session->View();
  remembered.Preview = F->View->Preview()->Options();
  remembered.Files = F->Files->Memory();
  WriteSettingsFile(F->SettingsFile, remembered);
}

void TSpriteEditor::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) F->Files->FormActivate();
}

void TSpriteEditor::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData()).isEmpty())
    event->ignore();
  else
    event->acceptProposedAction();
}

void TSpriteEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (DroppedFile(event->mimeData()).isEmpty())
    event->ignore();
  else
    event->acceptProposedAction();
}

// The drop is taken at once and the file opened afterwards, so that the question and any
// message about the file do not keep the program it was dragged from waiting.
void TSpriteEditor::dropEvent(QDropEvent* event) {
  const QString path = DroppedFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  QMetaObject::invokeMethod(F->Files, [files = F->Files, path] { files->FormDropFile(path); }, Qt::QueuedConnection);
}

void TSpriteEditor::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  F->Canvas->FormResize();
}

void TSpriteEditor::wheelEvent(QWheelEvent* event) {
  Qt::KeyboardModifiers shift;
  int delta = 0;
  WheelOf(event, shift, delta);
  bool handled = false;
  F->Canvas->FormMouseWheel(shift, delta, handled);
  event->setAccepted(handled);
}
