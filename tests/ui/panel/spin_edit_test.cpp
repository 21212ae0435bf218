// The number fields: typing, taken on Enter or when the focus leaves and clamped into range,
// Escape, the wheel, the keys that stay the window's, and Shift's larger step for width,
// height and frame count.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "support/editor_probe.h"
#include "widgets/radio_group.h"
#include "widgets/spin_edit.h"
#include "tools/draw_tool.h"

class TSpinEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void shiftStep_data();
  void shiftStep();
  void largerStepStaysUntilReleasedWithoutShift();
  void byteModeResetsTheWidthStep();
  void typing_data();
  void typing();
  void valueTakenWhenTheFocusLeaves();
  void escapeGivesBackTheValue();
  void onlyDigitsAreTyped();
  void windowKeysStayTheWindows();
  void ctrlKeysOfDisabledItemsStayTheFields();
  void wheelStepsTheFieldUnderThePointer();
  void arrowButtonsStepOnceEvenWithCtrl();

 private:
  std::unique_ptr<TEditorProbe> FEditor;
  TSpinEdit* Spin(const QString& name) { return FEditor->Window().findChild<TSpinEdit*>(name); }
};

void TSpinEditTest::init() { FEditor = std::make_unique<TEditorProbe>(); }

void TSpinEditTest::cleanup() { FEditor.reset(); }

void TSpinEditTest::shiftStep_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("expected");
  QTest::addColumn<int>("plainStep");
  QTest::newRow("width 12 + 12") << "SpinEditWidth" << 12 << int(Qt::Key_Up) << 24 << 6;
  QTest::newRow("width 234 clamps at 240") << "SpinEditWidth" << 234 << int(Qt::Key_Up) << 240 << 6;
  QTest::newRow("width 24 - 12") << "SpinEditWidth" << 24 << int(Qt::Key_Down) << 12 << 6;
  QTest::newRow("width 12 clamps at 6") << "SpinEditWidth" << 12 << int(Qt::Key_Down) << 6 << 6;
  QTest::newRow("height + 8") << "SpinEditHeight" << 24 << int(Qt::Key_Up) << 32 << 1;
  QTest::newRow("height 236 clamps at 240") << "SpinEditHeight" << 236 << int(Qt::Key_Up) << 240 << 1;
  QTest::newRow("frames + 10") << "SpinEditTotalFrames" << 1 << int(Qt::Key_Up) << 11 << 1;
  QTest::newRow("frames 125 clamps at 128") << "SpinEditTotalFrames" << 125 << int(Qt::Key_Up) << 128 << 1;
  QTest::newRow("grid X has no larger step") << "SpinEditGridX" << 6 << int(Qt::Key_Up) << 7 << 1;
  QTest::newRow("grid Y has no larger step") << "SpinEditGridY" << 6 << int(Qt::Key_Down) << 5 << 1;
}

void TSpinEditTest::shiftStep() {
  QFETCH(QString, name);
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, expected);
  QFETCH(int, plainStep);
  TSpinEdit* spin = Spin(name);
  QVERIFY(spin);
  spin->setValue(start);
  QTest::keyClick(spin, Qt::Key(key), Qt::ShiftModifier);
  QCOMPARE(spin->value(), expected);
  // Shift went up again: the plain step is back.
  QCOMPARE(spin->singleStep(), plainStep);
  QTest::keyClick(spin, Qt::Key(key));
  QCOMPARE(spin->value(), std::clamp(expected + (key == Qt::Key_Up ? plainStep : -plainStep), spin->minimum(),
                                     spin->maximum()));
}

void TSpinEditTest::largerStepStaysUntilReleasedWithoutShift() {
  TSpinEdit* width = Spin("SpinEditWidth");
  TSpinEdit* height = Spin("SpinEditHeight");
  QTest::keyPress(width, Qt::Key_Shift, Qt::ShiftModifier);
  QCOMPARE(width->singleStep(), 12);
  // The focus moves on while Shift is held: the width keeps its larger step.
  QTest::keyClick(height, Qt::Key_Up);
  QCOMPARE(height->value(), 25);
  QCOMPARE(width->singleStep(), 12);
  // A release with Shift still down changes nothing; one without Shift ends the larger step.
  QKeyEvent withShift(QEvent::KeyRelease, Qt::Key_Up, Qt::ShiftModifier);
  QApplication::sendEvent(width, &withShift);
  QCOMPARE(width->singleStep(), 12);
  QKeyEvent withoutShift(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(width, &withoutShift);
  QCOMPARE(width->singleStep(), 6);
}

void TSpinEditTest::byteModeResetsTheWidthStep() {
  TSpinEdit* width = Spin("SpinEditWidth");
  QTest::keyPress(width, Qt::Key_Shift, Qt::ShiftModifier);
  QCOMPARE(width->singleStep(), 12);
  FEditor->RadioGroupMode->SetItemIndex(1);
  QCOMPARE(width->singleStep(), 8);
  // In 8-bit mode the larger step is 16.
  QTest::keyClick(width, Qt::Key_Up, Qt::ShiftModifier);
  QCOMPARE(width->value(), 24);
}

// A typed number is taken on Enter, brought into the field's range, the width down to whole
// bytes of the byte mode; a setting of the document is one step, which undo takes back.
void TSpinEditTest::typing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("mode");  // byte mode: 0 six pixels a byte, 1 eight
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("expected");
  QTest::addColumn<bool>("step");  // a step of the history, not a view value
  QTest::newRow("width 18") << "SpinEditWidth" << 0 << "18" << 18 << true;
  QTest::newRow("width 23 to whole bytes") << "SpinEditWidth" << 0 << "23" << 18 << true;
  QTest::newRow("width 31 to whole bytes in 8-bit mode") << "SpinEditWidth" << 1 << "31" << 24 << true;
  QTest::newRow("width 500 clamps") << "SpinEditWidth" << 0 << "500" << 240 << true;
  QTest::newRow("width 0 clamps to one byte") << "SpinEditWidth" << 0 << "0" << 6 << true;
  QTest::newRow("height 100") << "SpinEditHeight" << 0 << "100" << 100 << true;
  QTest::newRow("height 0 clamps") << "SpinEditHeight" << 0 << "0" << 1 << true;
  QTest::newRow("height 999 clamps") << "SpinEditHeight" << 0 << "999" << 240 << true;
  QTest::newRow("frames 5") << "SpinEditTotalFrames" << 0 << "5" << 5 << true;
  QTest::newRow("frames 300 clamps") << "SpinEditTotalFrames" << 0 << "300" << 128 << true;
  QTest::newRow("grid X 20 clamps") << "SpinEditGridX" << 0 << "20" << 16 << false;
  QTest::newRow("grid Y 1 clamps") << "SpinEditGridY" << 0 << "1" << 2 << false;
  QTest::newRow("grid X 9") << "SpinEditGridX" << 0 << "9" << 9 << false;
}

void TSpinEditTest::typing() {
  QFETCH(QString, name);
  QFETCH(int, mode);
  QFETCH(QString, typed);
  QFETCH(int, expected);
  QFETCH(bool, step);
  TEditorProbe& e = *FEditor;
  e.RadioGroupMode->SetItemIndex(mode);
  e.MarkSaved();
  const std::size_t steps = e.History().Count();
  const TDocumentSettings before = e.Settings();
  TSpinEdit* spin = Spin(name);
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, typed);
  QCOMPARE(e.Settings(), before);  // nothing is taken while typing
  QTest::keyClick(spin, Qt::Key_Return);
  QCOMPARE(spin->value(), expected);
  QCOMPARE(spin->text(), QString::number(expected));
  if (name == "SpinEditWidth") QCOMPARE(e.Width(), expected);
  if (name == "SpinEditHeight") QCOMPARE(e.Height(), expected);
  if (name == "SpinEditTotalFrames") QCOMPARE(e.FrameCount(), expected);
  if (name == "SpinEditGridX") QCOMPARE(e.CanvasView().GridX, expected);
  if (name == "SpinEditGridY") QCOMPARE(e.CanvasView().GridY, expected);
  QCOMPARE(e.History().Count(), steps + (step ? 1 : 0));
  QCOMPARE(e.Modified(), step);
  if (!step) return;
  e.MiUndo->trigger();
  QCOMPARE(e.Settings(), before);
  QCOMPARE(spin->text(), QString::number(name == "SpinEditWidth"    ? before.Width
                                         : name == "SpinEditHeight" ? before.Height
                                                                    : before.FrameCount));
}

void TSpinEditTest::valueTakenWhenTheFocusLeaves() {
  TEditorProbe& e = *FEditor;
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&e.Window()));
  TSpinEdit* height = Spin("SpinEditHeight");
  height->setFocus();
  height->selectAll();
  QTest::keyClicks(height, QStringLiteral("40"));
  QCOMPARE(e.Height(), 24);
  Spin("SpinEditWidth")->setFocus();
  QTRY_COMPARE(e.Height(), 40);
  QCOMPARE(e.History().Count(), std::size_t(1));
}

// Escape takes an edit back; with nothing to take back it is the window's (it cancels a shape).
void TSpinEditTest::escapeGivesBackTheValue() {
  TEditorProbe& e = *FEditor;
  TSpinEdit* width = Spin("SpinEditWidth");
  width->setFocus();
  width->selectAll();
  QTest::keyClicks(width, QStringLiteral("60"));
  QCOMPARE(width->text(), QStringLiteral("60"));
  QTest::keyClick(width, Qt::Key_Escape);
  QCOMPARE(width->text(), QStringLiteral("12"));
  QTest::keyClick(width, Qt::Key_Return);
  QCOMPARE(e.Width(), 12);
  QVERIFY(!e.Modified());
  QCOMPARE(e.History().Count(), std::size_t(0));
}

// Letters, signs and spaces are no part of a number: the text keeps its digits only.
void TSpinEditTest::onlyDigitsAreTyped() {
  TEditorProbe& e = *FEditor;
  TSpinEdit* height = Spin("SpinEditHeight");
  height->setFocus();
  height->selectAll();
  QTest::keyClicks(height, QStringLiteral("3-q 2.x"));
  QCOMPARE(height->text(), QStringLiteral("32"));
  QTest::keyClick(height, Qt::Key_Enter);
  QCOMPARE(e.Height(), 32);
}

// While a field has the focus, the tool keys, Page Up and Down and the menus' shortcuts still
// reach the window.
void TSpinEditTest::windowKeysStayTheWindows() {
  TEditorProbe& e = *FEditor;
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&e.Window()));
  TSpinEdit* width = Spin("SpinEditWidth");
  width->setFocus();
  QTest::keyClick(width, Qt::Key_L);
  QCOMPARE(e.Tool(), dtLine);
  QTest::keyClick(width, Qt::Key_I, Qt::ControlModifier);  // Invert sprite
  QCOMPARE(e.Store().Pixel(0, false, 0, 0), 1);
  QCOMPARE(width->text(), QStringLiteral("12"));
  QCOMPARE(e.Width(), 12);
}

// With nothing to undo, Ctrl+Z is the field's own: it takes back what was typed.
void TSpinEditTest::ctrlKeysOfDisabledItemsStayTheFields() {
  TEditorProbe& e = *FEditor;
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&e.Window()));
  QVERIFY(!e.MiUndo->isEnabled());
  TSpinEdit* height = Spin("SpinEditHeight");
  height->setFocus();
  height->selectAll();
  QTest::keyClicks(height, QStringLiteral("40"));
  QTest::keyClick(height, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(height->text(), QStringLiteral("24"));
  QTest::keyClick(height, Qt::Key_Return);
  QCOMPARE(e.Height(), 24);
  QCOMPARE(e.History().Count(), std::size_t(0));
}

// The wheel over a number field steps it; over the canvas it still scrolls.
void TSpinEditTest::wheelStepsTheFieldUnderThePointer() {
  TEditorProbe& e = *FEditor;
  TSpinEdit* height = Spin("SpinEditHeight");
  QWheelEvent wheel(QPointF(5, 5), height->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(height, &wheel);
  QCOMPARE(height->value(), 25);
  QCOMPARE(e.Height(), 25);
  QCOMPARE(e.History().Count(), std::size_t(1));
}

void TSpinEditTest::arrowButtonsStepOnceEvenWithCtrl() {
  TSpinEdit* height = Spin("SpinEditHeight");
  height->stepBy(10);  // what the spin box asks for when Ctrl is held on a button
  QCOMPARE(height->value(), 25);
  height->stepBy(-3);
  QCOMPARE(height->value(), 24);
}

QTEST_MAIN(TSpinEditTest)
#include "spin_edit_test.moc"
