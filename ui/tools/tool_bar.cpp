#include "tools/tool_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QToolBar>

#include "commands/commands.h"
#include "session/editor_session.h"
#include "tools/tool_table.h"

namespace {

QAction* ToolAction(QMainWindow* window, QToolBar* bar, const char* name, const char* caption, TPictogram picture,
                    QKeyCombination key, int tag) {
  QAction* action = bar->addAction(PictogramIcon(picture), QObject::tr(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Tag", tag);
  action->setCheckable(true);
  action->setShortcut(QKeySequence(key));
  action->setToolTip(
      QStringLiteral("%1 (%2)").arg(action->text(), action->shortcut().toString(QKeySequence::NativeText)));
  window->addAction(action);  // the keys stay on when the tool bar is hidden
  return action;
}

}  // namespace

TToolBar::TToolBar(TEditorSession& session, QMainWindow* window)
    : QObject(window), FSession(session), ToolBarTools(new QToolBar(tr("Tools"), window)), ToolGroup(new QActionGroup(this)) {
  ToolBarTools->setObjectName("ToolBarTools");
  ToolBarTools->setMovable(false);
  ToolBarTools->setIconSize(QSize(16, 16));
  window->addToolBar(Qt::TopToolBarArea, ToolBarTools);
  ToolGroup->setExclusive(true);
  for (const TToolRow& row : ToolTable()) {
    QAction* action = ToolAction(window, ToolBarTools, row.Name, row.Caption, row.Picture, row.Key, row.Kind);
    ToolGroup->addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { TbToolClick(action); });
  }
  ToolBarTools->addSeparator();
  TbMirrorHorizontal = ToolAction(window, ToolBarTools, "TbMirrorHorizontal", "Mirror left\u2013right",
                                  pgMirrorLeftRight, Qt::Key_M, 1);
  TbMirrorVertical = ToolAction(window, ToolBarTools, "TbMirrorVertical", "Mirror top\u2013bottom", pgMirrorTopBottom,
                                Qt::SHIFT | Qt::Key_M, 2);
  for (QAction* action : {TbMirrorHorizontal, TbMirrorVertical})
    connect(action, &QAction::triggered, this, [this, action] { TbMirrorClick(action); });
  ToolBarTools->addSeparator();
  AddItemToggle(window, "TbOnionSkin", "MiOnionSkin", pgOnionSkin);
  AddItemToggle(window, "TbPreview", "MiPreview", pgPreview);
  connect(&session, &TEditorSession::ViewChanged, this, &TToolBar::ShowChoices);
  ShowChoices();
}

// The toggle runs the View menu's item and shows its check mark, however the item changed; its
// tool tip names the item's key. The menus are made before the bar.
void TToolBar::AddItemToggle(QMainWindow* window, const char* name, const char* itemName, TPictogram picture) {
  QAction* item = window->findChild<QAction*>(QLatin1String(itemName));
  if (item == nullptr) return;
  QAction* toggle = ToolBarTools->addAction(PictogramIcon(picture), item->text());
  toggle->setObjectName(QString::fromLatin1(name));
  toggle->setProperty("Tag", 0);
  toggle->setCheckable(true);
  toggle->setChecked(item->isChecked());
  toggle->setToolTip(
      QStringLiteral("%1 (%2)").arg(item->text(), item->shortcut().toString(QKeySequence::NativeText)));
  connect(toggle, &QAction::triggered, item, [item](bool checked) {
    if (item->isChecked() != checked) item->trigger();
  });
  connect(item, &QAction::toggled, toggle, &QAction::setChecked);
}

void TToolBar::TbToolClick(QObject* Sender) {
  const int tag = TagOf(Sender);
  if (qobject_cast<QAction*>(Sender) == nullptr) return;
  for (const TToolRow& row : ToolTable())
    if (row.Kind == tag) FSession.SetTool(row.Kind);
}

void TToolBar::TbMirrorClick(QObject* Sender) {
  if (qobject_cast<QAction*>(Sender) == nullptr) return;
  const bool leftRight = TbMirrorHorizontal->isChecked();
  const bool topBottom = TbMirrorVertical->isChecked();
  FSession.SetMirror(leftRight && topBottom ? mmBoth : leftRight ? mmLeftRight : topBottom ? mmTopBottom : mmNone);
}

void TToolBar::ShowChoices() {
  const TViewState& view = FSession.View();
  for (QAction* action : ToolGroup->actions()) action->setChecked(TagOf(action) == view.Tool);
  TbMirrorHorizontal->setChecked(view.Mirror == mmLeftRight || view.Mirror == mmBoth);
  TbMirrorVertical->setChecked(view.Mirror == mmTopBottom || view.Mirror == mmBoth);
}
