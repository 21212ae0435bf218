#include "widgets/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

// Keys a number field takes for itself while it has the focus, none with Ctrl or Alt.
bool EditingKey(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const int key = event->key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return true;
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

// Shift's own press and release are reported with Shift held and released, as the step
// handlers expect, whatever order the platform reports the modifier state in.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent* event, bool press) {
  Qt::KeyboardModifiers shift = event->modifiers();
  if (event->key() == Qt::Key_Shift) shift.setFlag(Qt::ShiftModifier, press);
  return shift;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  // The value is taken when the typing is done, not at each digit; a typed number out of range
  // becomes the nearest one in it.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void TSpinEdit::SetKeyHandlers(TKeyHandler down, TKeyHandler up) {
  FOnKeyDown = std::move(down);
  FOnKeyUp = std::move(up);
}

void ShiftStep(TSpinEdit* spin, int normal, int large, Qt::KeyboardModifiers shift) {
  const bool held = shift.testFlag(Qt::ShiftModifier);
  if (held && spin->singleStep() == normal) spin->setSingleStep(large);
  if (!held && spin->singleStep() == large) spin->setSingleStep(normal);
}

void TSpinEdit::stepBy(int steps) {
  if (steps != 0) QSpinBox::stepBy(steps > 0 ? 1 : -1);
}

bool TSpinEdit::Edited() const { return lineEdit()->text() != textFromValue(value()); }

// The field claims its editing keys (Ctrl+A, selecting its text, among them) before the
// window's shortcuts see them, and Escape only while there is an edit to take back; every other
// key is the window's.
bool TSpinEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool mine = EditingKey(key) || key->matches(QKeySequence::SelectAll) ||
                      (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && Edited());
    event->setAccepted(mine);
    return true;
  }
  return QSpinBox::event(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (FOnKeyDown) FOnKeyDown(this, key, ModifiersOf(event, true));
  if (key == 0 || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
    event->accept();
    return;
  }
  if (key == Qt::Key_Escape && Edited()) {
    lineEdit()->setText(textFromValue(value()));
    selectAll();
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void TSpinEdit::keyReleaseEvent(QKeyEvent* event) {
  int key = event->key();
  if (FOnKeyUp) FOnKeyUp(this, key, ModifiersOf(event, false));
  if (key == 0) {
    event->accept();
    return;
  }
  QSpinBox::keyReleaseEvent(event);
}

// Digits only; a number outside the range is kept while it is typed and brought into the range
// when it is taken.
QValidator::State TSpinEdit::validate(QString& input, int&) const {
  if (input.isEmpty()) return QValidator::Intermediate;
  if (input.size() > 6) return QValidator::Invalid;
  for (const QChar c : input)
    if (!c.isDigit() || c.unicode() > '9') return QValidator::Invalid;
  const int number = input.toInt();
  return number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// A number out of range becomes the nearest one in it; an empty text the value shown before.
void TSpinEdit::fixup(QString& input) const {
  bool number = false;
  const int typed = input.toInt(&number);
  input = textFromValue(number ? std::clamp(typed, minimum(), maximum()) : value());
}
