#include "commands/commands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "menus/menu_shortcuts.h"
#include "session/editor_session.h"

namespace {

const char* const RowProperty = "CommandRow";

bool KeepsFloating(THandler handler) {
  switch (handler) {
    case THandler::MiUndoClick:
    case THandler::MiRedoClick:
    case THandler::MiViewClick:
    case THandler::MiViewFitClick:
    case THandler::MiOnionSkinClick:
    case THandler::MenuAboutClick:
    case THandler::MiSelectAllFramesClick:
      return true;
    default:
      return false;
  }
}

}  // namespace

int TagOf(const QObject* sender) { return sender ? sender->property("Tag").toInt() : -1; }

const TCommandRow* RowOf(const QObject* sender) {
  if (qobject_cast<const QAction*>(sender) == nullptr) return nullptr;
  const QVariant row = sender->property(RowProperty);
  return row.isValid() ? static_cast<const TCommandRow*>(row.value<const void*>()) : nullptr;
}

TCommands::TCommands(QMenuBar* bar, TEditorSession& session) : QObject(bar), FSession(session), FBar(bar) {
  QActionGroup* zoomGroup = nullptr;
  for (const TCommandRow& row : CommandTable()) {
    QMenu* menu = FMenus[std::size_t(row.Menu)];
    QAction* action = nullptr;
    switch (row.Kind) {
      case TRowKind::Submenu: {
        QMenu* opened = row.Menu == TMenuId::Bar ? bar->addMenu(QString::fromUtf8(row.Caption))
                                                 : menu->addMenu(QString::fromUtf8(row.Caption));
        opened->setObjectName(QString::fromLatin1(row.Name));
        FMenus[std::size_t(row.Opens)] = opened;
        // Opening a menu shows the states as they are then, whatever an item showed before.
        connect(opened, &QMenu::aboutToShow, this, &TCommands::UpdateStates);
        action = opened->menuAction();
        break;
      }
      case TRowKind::Separator:
        action = menu->addSeparator();
        break;
      case TRowKind::Item:
      case TRowKind::Check:
        action = row.Menu == TMenuId::Bar ? bar->addAction(QString::fromUtf8(row.Caption))
                                          : menu->addAction(QString::fromUtf8(row.Caption));
        if (row.Key != QKeyCombination{}) {
          QList<QKeySequence> keys{QKeySequence(row.Key)};
          if (row.OtherKey != QKeyCombination{}) keys << QKeySequence(row.OtherKey);
          action->setShortcuts(keys);
        }
        action->setCheckable(row.Kind == TRowKind::Check);
        if (row.Handler == THandler::MiViewClick) {
          if (zoomGroup == nullptr) zoomGroup = new QActionGroup(this);
          zoomGroup->addAction(action);
        }
        action->setProperty(RowProperty, QVariant::fromValue(static_cast<const void*>(&row)));
        connect(action, &QAction::triggered, this, [this, action, handler = row.Handler] {
          // Floating pixels are put down before any command but those that leave the document
          // alone (Undo drops them itself).
          if (!KeepsFloating(handler)) FSession.PutDown();
          if (const auto bound = FHandlers.find(handler); bound != FHandlers.end()) bound->second(action);
        });
        break;
    }
    action->setObjectName(QString::fromLatin1(row.Name));
    action->setProperty("Tag", row.Tag);
    FActions[row.Name] = action;
  }
  connect(&session, &TEditorSession::DocumentChanged, this, &TCommands::UpdateStates);
  connect(&session, &TEditorSession::HistoryChanged, this, &TCommands::UpdateStates);
  connect(&session, &TEditorSession::IdentityChanged, this, &TCommands::UpdateStates);
  connect(&session, &TEditorSession::ClipsChanged, this, &TCommands::UpdateStates);
  connect(&session, &TEditorSession::ViewChanged, this, &TCommands::UpdateStates);
  connect(&session, &TEditorSession::SelectionChanged, this, &TCommands::UpdateStates);
  UpdateStates();
}

void TCommands::Bind(THandler handler, THandlerFunction function) { FHandlers[handler] = std::move(function); }

QAction* TCommands::Action(const char* name) const {
  const auto found = FActions.find(name);
  return found == FActions.end() ? nullptr : found->second;
}

void TCommands::FinishShortcuts() { new TMenuShortcuts(FBar); }

bool TCommands::Enabled(TWhen when) const {
  const TDocumentSettings& s = FSession.Settings();
  switch (when) {
    case TWhen::Always: return true;
    case TWhen::Masked: return s.Format.Masked;
    case TWhen::CanUndo: return FSession.History().CanUndo() || FSession.Floating();
    case TWhen::CanRedo: return FSession.History().CanRedo() && !FSession.Floating();
    case TWhen::Modified: return FSession.Modified() || FSession.Floating();
    case TWhen::FrameToAdd: return s.FrameCount < MaxFrames;
    case TWhen::FrameToDelete: return s.FrameCount > 1;
    case TWhen::FrameClip: return !FSession.FrameClips().empty();
    case TWhen::FrameBefore: return s.CurrentFrame > 0;
    case TWhen::FrameAfter: return s.CurrentFrame < s.FrameCount - 1;
    case TWhen::Selection: return FSession.Selection() || FSession.Floating();
  }
  return true;
}

void TCommands::UpdateStates() {
  const TViewState& view = FSession.View();
  for (const TCommandRow& row : CommandTable()) {
    if (row.Kind != TRowKind::Item && row.Kind != TRowKind::Check) continue;
    QAction* action = FActions[row.Name];
    action->setEnabled(Enabled(row.When));
    if (row.Handler == THandler::MiViewClick) action->setChecked(view.Zoom == row.Zoom);
    if (row.Handler == THandler::MiOnionSkinClick) action->setChecked(view.OnionSkin);
  }
}
