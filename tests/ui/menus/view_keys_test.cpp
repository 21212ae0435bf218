// Onion skin (O) and Preview (P): their keys, their tool-bar toggles in step with the View
// menu, the keys left to a number field being typed into; the preview's first scale.

#include <QAction>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "support/editor_probe.h"
#include "widgets/spin_edit.h"

class TViewKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void keysAreFreeAndShownInTheMenus();
  void keysToggleFromTheWindow_data();
  void keysToggleFromTheWindow();
  void toggleAndItemInStep_data();
  void toggleAndItemInStep();
  void lettersTypedIntoANumberFieldStayThere_data();
  void lettersTypedIntoANumberFieldStayThere();
  void previewStartsAtTheLargestScaleThatFits_data();
  void previewStartsAtTheLargestScaleThatFits();
  void pickedPreviewScaleIsKept();

 private:
  std::unique_ptr<TEditorProbe> FEditor;
  TEditorProbe& E() { return *FEditor; }
  bool PreviewShown() const { return FEditor->DockPreview->isVisible(); }
  // The largest of 1x .. 8x at which the sprite fits the picture area; 1x when none does.
  int ExpectedScale() const {
    const QSize room = FEditor->ScrollBoxPreview->contentsRect().size();
    for (int s = 8; s > 1; --s)
      if (FEditor->Width() * s <= room.width() && FEditor->Height() * s <= room.height()) return s;
    return 1;
  }
  int Scale() const { return FEditor->CbPreviewScale->currentIndex() + 1; }
  void Focus(QWidget* w) {
    w->setFocus();
    QTRY_VERIFY(w->hasFocus());
  }
};

void TViewKeysTest::init() {
  FEditor = std::make_unique<TEditorProbe>();
  FEditor->Window().show();
  FEditor->Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&FEditor->Window()));
}

void TViewKeysTest::cleanup() { FEditor.reset(); }

void TViewKeysTest::keysAreFreeAndShownInTheMenus() {
  QCOMPARE(E().MiOnionSkin->shortcut(), QKeySequence(Qt::Key_O));
  QCOMPARE(E().MiPreview->shortcut(), QKeySequence(Qt::Key_P));
  QCOMPARE(E().TbOnionSkin->toolTip(), QStringLiteral("Onion skin (O)"));
  QCOMPARE(E().TbPreview->toolTip(), QStringLiteral("Preview (P)"));
  for (QAction* toggle : {E().TbOnionSkin, E().TbPreview}) {
    QVERIFY(toggle->isCheckable());
    QVERIFY(!toggle->icon().isNull());
    QVERIFY(E().ToolBarTools->actions().contains(toggle));
  }
  // No other action of the window has either key.
  for (QAction* action : E().Window().findChildren<QAction*>())
    for (const QKeySequence& key : action->shortcuts()) {
      if (action != E().MiOnionSkin) QVERIFY2(key != QKeySequence(Qt::Key_O), qPrintable(action->objectName()));
      if (action != E().MiPreview) QVERIFY2(key != QKeySequence(Qt::Key_P), qPrintable(action->objectName()));
    }
}

void TViewKeysTest::keysToggleFromTheWindow_data() {
  QTest::addColumn<QString>("control");
  for (const char* control : {"ScrollBox", "SliderFrame", "CbSpriteAlignment", "CheckBoxGrid"})
    QTest::newRow(control) << control;
}

// From a control that types nothing, each key turns its view on and off again.
void TViewKeysTest::keysToggleFromTheWindow() {
  QFETCH(QString, control);
  Focus(E().Window().findChild<QWidget*>(control));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
  QVERIFY(E().CanvasView().OnionSkin);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
  QTRY_VERIFY(PreviewShown());
  QVERIFY(E().MiOnionSkin->isChecked() && E().TbOnionSkin->isChecked());
  QVERIFY(E().MiPreview->isChecked() && E().TbPreview->isChecked());
  Focus(E().Window().findChild<QWidget*>(control));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
  QVERIFY(!E().CanvasView().OnionSkin);
  QTRY_VERIFY(!PreviewShown());
  QVERIFY(!E().MiOnionSkin->isChecked() && !E().TbOnionSkin->isChecked());
  QVERIFY(!E().MiPreview->isChecked() && !E().TbPreview->isChecked());
}

void TViewKeysTest::toggleAndItemInStep_data() {
  QTest::addColumn<QString>("from");  // what is triggered
  QTest::addColumn<QString>("also");  // what shows the same
  QTest::newRow("onion skin from the tool bar") << "TbOnionSkin" << "MiOnionSkin";
  QTest::newRow("onion skin from the menu") << "MiOnionSkin" << "TbOnionSkin";
  QTest::newRow("preview from the tool bar") << "TbPreview" << "MiPreview";
  QTest::newRow("preview from the menu") << "MiPreview" << "TbPreview";
}

void TViewKeysTest::toggleAndItemInStep() {
  QFETCH(QString, from);
  QFETCH(QString, also);
  auto* source = E().Window().findChild<QAction*>(from);
  auto* other = E().Window().findChild<QAction*>(also);
  const bool preview = from.contains(QStringLiteral("Preview"));
  auto shown = [&] { return preview ? PreviewShown() : E().CanvasView().OnionSkin; };
  for (const bool on : {true, false, true}) {
    source->trigger();
    QTRY_COMPARE(shown(), on);
    QCOMPARE(source->isChecked(), on);
    QCOMPARE(other->isChecked(), on);
  }
  // The tool bar's button is the toggle, checked with it.
  auto* button = qobject_cast<QToolButton*>(E().ToolBarTools->widgetForAction(preview ? E().TbPreview : E().TbOnionSkin));
  QVERIFY(button != nullptr);
  QVERIFY(button->isChecked());
  // The panel's own close button unchecks both.
  if (preview) {
    E().DockPreview->close();
    QVERIFY(!E().MiPreview->isChecked());
    QVERIFY(!E().TbPreview->isChecked());
  }
}

void TViewKeysTest::lettersTypedIntoANumberFieldStayThere_data() {
  QTest::addColumn<QString>("field");
  for (const char* field : {"SpinEditWidth", "SpinEditGridX", "SpinEditTotalFrames", "SpinEditFps"})
    QTest::newRow(field) << field;
}

// O and P in a number field are typing (which the field refuses), not the view's keys; the
// window's other keys still work there.
void TViewKeysTest::lettersTypedIntoANumberFieldStayThere() {
  QFETCH(QString, field);
  E().MiPreview->trigger();  // so that the preview's own field can have the focus
  QTRY_VERIFY(PreviewShown());
  auto* spin = E().Window().findChild<TSpinEdit*>(field);
  QVERIFY(spin != nullptr);
  Focus(spin);
  const QString text = spin->text();
  const int value = spin->value();
  for (const Qt::Key key : {Qt::Key_O, Qt::Key_P}) QTest::keyClick(spin, key);
  QVERIFY(!E().CanvasView().OnionSkin);
  QVERIFY(!E().MiOnionSkin->isChecked());
  QVERIFY(PreviewShown());
  QCOMPARE(spin->text(), text);
  QCOMPARE(spin->value(), value);
  QVERIFY(spin->hasFocus());
  QTest::keyClick(spin, Qt::Key_L);  // a tool key still reaches the tool bar
  QCOMPARE(E().Tool(), dtLine);
}

void TViewKeysTest::previewStartsAtTheLargestScaleThatFits_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::newRow("12 x 24") << 12 << 24;
  QTest::newRow("32 x 32") << 32 << 32;
  QTest::newRow("48 x 21") << 48 << 21;
  QTest::newRow("240 x 240") << 240 << 240;
}

void TViewKeysTest::previewStartsAtTheLargestScaleThatFits() {
  QFETCH(int, width);
  QFETCH(int, height);
  E().SetUpDocument([&](TSpriteDocument& d) {
    d.Settings.Width = width;
    d.Settings.Height = height;
    if (width % 6 != 0) d.Settings.Format.ByteMode = bmClassic8;
  });
  QCOMPARE(E().Width(), width);
  E().MiPreview->trigger();
  QTRY_VERIFY(PreviewShown());
  QTRY_COMPARE(Scale(), ExpectedScale());
  QVERIFY(!E().ScrollBoxPreview->horizontalScrollBar()->isVisible() || Scale() == 1);
  QCOMPARE(E().PreviewBox->size(), QSize(width * Scale(), height * Scale()));
  // A larger sprite while no scale was picked: the scale follows.
  E().SpinEditHeight->setValue(120);
  QTRY_COMPARE(Scale(), ExpectedScale());
}

// A scale the user picks stays through a new sprite size and closing and opening the panel.
void TViewKeysTest::pickedPreviewScaleIsKept() {
  E().MiPreview->trigger();
  QTRY_VERIFY(PreviewShown());
  QTRY_COMPARE(Scale(), ExpectedScale());
  QVERIFY(Scale() > 2);
  Focus(E().CbPreviewScale);
  QTest::keyClick(E().CbPreviewScale, Qt::Key_Up);  // one scale smaller, as the user picks it
  const int picked = Scale();
  QCOMPARE(picked, ExpectedScale() - 1);
  E().SpinEditWidth->setValue(6);
  E().MiPreview->trigger();
  QTRY_VERIFY(!PreviewShown());
  E().MiPreview->trigger();
  QTRY_VERIFY(PreviewShown());
  QTest::qWait(20);
  QCOMPARE(Scale(), picked);
  QCOMPARE(E().PreviewBox->size(), QSize(6 * picked, E().Height() * picked));
}

QTEST_MAIN(TViewKeysTest)
#include "view_keys_test.moc"
