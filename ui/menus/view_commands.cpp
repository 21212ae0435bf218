#include "menus/view_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include "canvas/canvas_area.h"
#include "commands/commands.h"
#include "preview/preview_dock.h"
#include "session/editor_session.h"

// The preview panel is docked on the right and closed at start; View > Preview opens and
// closes it.
TViewCommands::TViewCommands(TEditorSession& session, TCommands& commands, QMainWindow* window)
    : QObject(&commands), FSession(session), DockPreview(new TPreviewDock(window)) {
  setObjectName("ViewCommands");
  commands.Bind(THandler::MiViewClick, [this](QObject* sender) { MiViewClick(sender); });
  commands.Bind(THandler::MiOnionSkinClick, [this](QObject* sender) { MiOnionSkinClick(sender); });
  // Fit asks the canvas area, made before the menus' handlers, how much room it has.
  FCanvas = window->findChild<TCanvasArea*>();
  commands.Bind(THandler::MiViewFitClick, [this](QObject*) {
    if (FCanvas != nullptr) FCanvas->Fit();
  });

  DockPreview->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  DockPreview->SetDocumentSource([this] {
    const TDocumentSettings& s = FSession.Settings();
    return TPreviewDocument{&FSession.Document().Store, s.FrameCount, s.CurrentFrame, s.Width, s.Height,
                            s.Format.Masked};
  });
  window->addDockWidget(Qt::RightDockWidgetArea, DockPreview);
  DockPreview->hide();
  // Whatever changed of the document or the frame shown, it shows too.
  connect(&session, &TEditorSession::DocumentChanged, DockPreview, &TPreviewDock::Refresh);

  QAction* preview = DockPreview->toggleViewAction();  // checked while the panel is open
  preview->setObjectName("MiPreview");
  preview->setText(QStringLiteral("Preview"));
  preview->setShortcut(QKeySequence(Qt::Key_P));
  preview->setProperty("Tag", 0);
  commands.Menu(TMenuId::View)->insertAction(commands.Action("MiOnionSkin"), preview);
}

void TViewCommands::MiViewClick(QObject* Sender) {
  const TCommandRow* row = RowOf(Sender);
  if (row == nullptr || row->Handler != THandler::MiViewClick) return;  // no zoom item
  FSession.SetZoom(row->Zoom);
}

// The canvas shows it with its next repaint.
void TViewCommands::MiOnionSkinClick(QObject* Sender) {
  if (const TCommandRow* row = RowOf(Sender); row != nullptr && row->Handler == THandler::MiOnionSkinClick)
    FSession.SetOnionSkin(static_cast<QAction*>(Sender)->isChecked());
}
