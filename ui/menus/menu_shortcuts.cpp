#include "menus/menu_shortcuts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace {

void CollectItems(const QList<QAction*>& actions, QList<QAction*>& items) {
  for (QAction* action : actions) {
    if (QMenu* menu = action->menu())
      CollectItems(menu->actions(), items);
    else if (!action->shortcut().isEmpty())
      items << action;
  }
}

// A key that types a character, pressed in a field that takes typing: the field's.
bool TypedIntoField(const QObject* control, const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key->text();
  if (text.isEmpty() || !text.front().isPrint()) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(control)) return !line->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return !spin->isReadOnly();
  return false;
}

}  // namespace

TMenuShortcuts::TMenuShortcuts(QMenuBar* bar) : QObject(bar), FBar(bar) {
  CollectItems(bar->actions(), FItems);
  for (QAction* item : FItems) {
    // Window context would stop them while an open menu has the keyboard; modal dialogs
    // still block them.
    item->setShortcutContext(Qt::ApplicationShortcut);
    item->installEventFilter(this);
  }
  bar->installEventFilter(this);
  // The focused control is asked first whether it wants a key for itself.
  QCoreApplication::instance()->installEventFilter(this);
}

QAction* TMenuShortcuts::EnabledItemFor(const QKeySequence& key) const {
  for (QAction* item : FItems)
    if (item->isEnabled() && item->shortcuts().contains(key)) return item;
  return nullptr;
}

bool TMenuShortcuts::ItemKey(const QKeySequence& key) const {
  for (QAction* item : FItems)
    if (item->shortcuts().contains(key)) return true;
  return false;
}

bool TMenuShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence sequence(key->keyCombination());
    // A plain letter of an item (O, P) types into a text or number field instead.
    if (TypedIntoField(watched, key) && EnabledItemFor(sequence) != nullptr) {
      key->accept();
      return true;
    }
    // Kept from a control of the editor's window (not from a dialog), the key goes on to the
    // item's shortcut.
    auto* control = qobject_cast<QWidget*>(watched);
    return control != nullptr && control->window() == FBar->window() && EnabledItemFor(sequence) != nullptr;
  }
  if (event->type() == QEvent::KeyPress) {
    // The key of a disabled item does nothing, rather than what the focused control of the
    // window would do with it: Page Up on the first frame must not move a drop-down list's
    // choice or the frame slider the other way. Keys with Ctrl stay the control's (a number
    // field's own Ctrl+Z, Ctrl+V), as do the letters typed into a field.
    auto* control = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    return control != nullptr && control->window() == FBar->window() &&
           !(key->modifiers() & Qt::ControlModifier) && ItemKey(QKeySequence(key->keyCombination())) &&
           !TypedIntoField(watched, key);
  }
  if (event->type() != QEvent::Shortcut) return false;
  auto* shortcut = static_cast<QShortcutEvent*>(event);
  // The bar gets its access keys this way; an item's own shortcut with the same key comes
  // first. An item that shares its key with an access key is told that the key is
  // ambiguous and would do nothing at all.
  QAction* item = watched == FBar ? EnabledItemFor(shortcut->key()) : qobject_cast<QAction*>(watched);
  if (item == nullptr || !item->isEnabled()) return false;
  while (QWidget* popup = QApplication::activePopupWidget())
    if (!popup->close()) break;
  item->trigger();
  return true;
}
