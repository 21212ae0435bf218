#pragma once
// A number field: its value changes through its up and down buttons and keys, the mouse wheel
// over it, and typing. Typed digits are taken on Enter or when the focus leaves, clamped into
// the field's range; Escape gives back the value shown before; nothing but digits can be typed.
// Keys that are no editing keys (letters, Page Up and Down, keys with Ctrl or Alt) go on to the
// window's shortcuts, so the tool keys work while a field has the focus.
// Key presses and releases are offered to the key handlers first; a handler cancels a key by
// setting it to 0.

#include <QSpinBox>
#include <functional>

class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  using TKeyHandler = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;

  explicit TSpinEdit(QWidget* parent = nullptr);

  void SetKeyHandlers(TKeyHandler down, TKeyHandler up);

  // Always one step of the current size, whatever modifier Qt would multiply it by.
  void stepBy(int steps) override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  // The text differs from the value it shows: an edit is under way.
  bool Edited() const;

  TKeyHandler FOnKeyDown;
  TKeyHandler FOnKeyUp;
};

// Steps of `large` while Shift is held and of `normal` otherwise, for a key handler that sees
// the modifiers of every press and release.
void ShiftStep(TSpinEdit* spin, int normal, int large, Qt::KeyboardModifiers shift);
