// Previous, Next, First and Last frame from the keyboard, wherever the focus is; the Move
// buttons' own look.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>
#include <QtTest>

#include "support/editor_probe.h"
#include "widgets/spin_edit.h"

class TFrameKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void items();
  void keysStepFromEveryControl_data();
  void keysStepFromEveryControl();
  void keysDoNothingAtTheEnds_data();
  void keysDoNothingAtTheEnds();
  void steppingLeavesTheHistoryAlone();
  void keyDuringAStrokeEndsIt();
  void moveButtonsLookApart();

 private:
  std::unique_ptr<TEditorProbe> FEditor;
  TEditorProbe& E() { return *FEditor; }

  // `count` frames, frame `current` (0-based) shown, no unsaved changes.
  void Start(int count, int current) {
    E().SetUpDocument([&](TSpriteDocument& d) {
      d.Settings.FrameCount = count;
      d.Settings.CurrentFrame = current;
    });
  }
  QWidget* Control(const QString& name) {
    if (name == QLatin1String("tool bar")) return E().ToolBarTools->widgetForAction(E().TbPencil);
    return E().Window().findChild<QWidget*>(name);
  }
  // What the controls that could take a frame key for themselves hold.
  QString ControlsState() const {
    const TEditorProbe& e = *FEditor;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(e.SpinEditWidth->text(), e.SpinEditTotalFrames->text())
        .arg(e.CbSpriteAlignment->currentIndex())
        .arg(e.CbMaskAlignment->currentIndex())
        .arg(e.ScrollBox->verticalScrollBar()->value())
        .arg(int(e.Tool()));
  }
};

void TFrameKeysTest::init() {
  FEditor = std::make_unique<TEditorProbe>();
  FEditor->Window().show();
  FEditor->Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&FEditor->Window()));
}

void TFrameKeysTest::cleanup() { FEditor.reset(); }

void TFrameKeysTest::items() {
  const QList<QAction*> frame = E().MenuFrame->actions();
  QCOMPARE(frame.mid(frame.indexOf(E().N12)),
           (QList<QAction*>{E().N12, E().MiPrevFrame, E().MiNextFrame, E().MiFirstFrame, E().MiLastFrame}));
  QCOMPARE(E().MiPrevFrame->text(), QStringLiteral("Pre&vious frame"));
  QCOMPARE(E().MiNextFrame->text(), QStringLiteral("&Next frame"));
  QCOMPARE(E().MiFirstFrame->text(), QStringLiteral("&First frame"));
  QCOMPARE(E().MiLastFrame->text(), QStringLiteral("&Last frame"));
  // The menu shows the first key.
  QCOMPARE(E().MiPrevFrame->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::ALT | Qt::Key_Left)}));
  QCOMPARE(E().MiNextFrame->shortcuts(),
           (QList<QKeySequence>{QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::ALT | Qt::Key_Right)}));
  QCOMPARE(E().MiFirstFrame->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_Home)});
  QCOMPARE(E().MiLastFrame->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_End)});
}

void TFrameKeysTest::keysStepFromEveryControl_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("expected");  // from frame 3 (0-based 2) of 6
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Expected;
    const char* Name;
  } keys[] = {{Qt::Key_PageUp, Qt::NoModifier, 1, "PageUp"},        {Qt::Key_PageDown, Qt::NoModifier, 3, "PageDown"},
              {Qt::Key_Left, Qt::AltModifier, 1, "Alt+Left"},        {Qt::Key_Right, Qt::AltModifier, 3, "Alt+Right"},
              {Qt::Key_Home, Qt::AltModifier, 0, "Alt+Home"},        {Qt::Key_End, Qt::AltModifier, 5, "Alt+End"}};
  for (const char* control : {"ScrollBox", "SpinEditWidth", "SpinEditTotalFrames", "SliderFrame", "CbSpriteAlignment",
                              "BtnNext", "tool bar"})
    for (const auto& k : keys)
      QTest::addRow("%s %s", control, k.Name) << control << int(k.Key) << int(k.Modifiers) << k.Expected;
}

// The frame changes by the key alone: the focused control keeps its value and the focus, and
// nothing else of the window moves.
void TFrameKeysTest::keysStepFromEveryControl() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, expected);
  Start(6, 2);
  QWidget* w = Control(control);
  QVERIFY(w != nullptr);
  w->setFocus();
  QTRY_VERIFY(w->hasFocus());
  const QString before = ControlsState();
  QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(E().CurrentFrame(), expected);
  QCOMPARE(E().SliderFrame->value(), expected + 1);
  QCOMPARE(E().LblFrameNum->text(), QString::number(expected + 1));
  QCOMPARE(ControlsState(), before);
  QVERIFY(w->hasFocus() || !w->isEnabled());  // Next on the last frame is disabled
  QVERIFY(!E().Modified());
  QCOMPARE(E().History().Count(), std::size_t(0));
}

void TFrameKeysTest::keysDoNothingAtTheEnds_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("current");
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Current;
    const char* Name;
  } keys[] = {{Qt::Key_PageUp, Qt::NoModifier, 0, "PageUp on the first"},
              {Qt::Key_Left, Qt::AltModifier, 0, "Alt+Left on the first"},
              {Qt::Key_Home, Qt::AltModifier, 0, "Alt+Home on the first"},
              {Qt::Key_PageDown, Qt::NoModifier, 3, "PageDown on the last"},
              {Qt::Key_Right, Qt::AltModifier, 3, "Alt+Right on the last"},
              {Qt::Key_End, Qt::AltModifier, 3, "Alt+End on the last"}};
  // A drop-down list and the slider would take Page Up and Down, Home and End for themselves.
  for (const char* control : {"ScrollBox", "SpinEditWidth", "SliderFrame", "CbSpriteAlignment", "CbMaskAlignment"})
    for (const auto& k : keys)
      QTest::addRow("%s %s", control, k.Name) << control << int(k.Key) << int(k.Modifiers) << k.Current;
}

// At the ends the items are disabled, as the step buttons are, and their keys reach no
// control either.
void TFrameKeysTest::keysDoNothingAtTheEnds() {
  QFETCH(QString, control);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, current);
  Start(4, current);
  E().CbSpriteAlignment->setCurrentIndex(1);
  E().CbMaskAlignment->setCurrentIndex(1);
  const bool first = current == 0;
  QCOMPARE(E().MiPrevFrame->isEnabled(), !first);
  QCOMPARE(E().MiFirstFrame->isEnabled(), !first);
  QCOMPARE(E().MiNextFrame->isEnabled(), first);
  QCOMPARE(E().MiLastFrame->isEnabled(), first);
  QCOMPARE(E().BtnPrev->isEnabled(), !first);
  QCOMPARE(E().BtnNext->isEnabled(), first);
  QWidget* w = Control(control);
  w->setFocus();
  QTRY_VERIFY(w->hasFocus());
  const QString before = ControlsState();
  const std::size_t steps = E().History().Count();
  QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(E().CurrentFrame(), current);
  QCOMPARE(E().SliderFrame->value(), current + 1);
  QCOMPARE(ControlsState(), before);
  QCOMPARE(E().History().Count(), steps);
}

// Undo after stepping takes back the last edit, in the frame it was made in.
void TFrameKeysTest::steppingLeavesTheHistoryAlone() {
  Start(3, 0);
  E().PaintBoxMouseDown(Qt::LeftButton, {}, 5, 5);
  E().PaintBoxMouseUp(Qt::LeftButton, {}, 5, 5);
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), 1);
  QCOMPARE(E().History().Count(), std::size_t(1));
  E().ScrollBox->setFocus();
  QTest::keyClick(E().ScrollBox, Qt::Key_PageDown);
  QTest::keyClick(E().ScrollBox, Qt::Key_End, Qt::AltModifier);
  QCOMPARE(E().CurrentFrame(), 2);
  QCOMPARE(E().History().Count(), std::size_t(1));
  QVERIFY(E().MiUndo->isEnabled());
  E().MiUndo->trigger();
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), 0);
  QVERIFY(!E().Modified());
}

// A key pressed while a button holds a stroke on the canvas ends the stroke: moving on, the
// pointer draws nothing in the frame it did not start in.
void TFrameKeysTest::keyDuringAStrokeEndsIt() {
  Start(3, 0);
  E().PaintBoxMouseDown(Qt::LeftButton, {}, 5, 5);
  QVERIFY(E().Drawing());
  E().ScrollBox->setFocus();
  QTest::keyClick(E().ScrollBox, Qt::Key_PageDown);
  QCOMPARE(E().CurrentFrame(), 1);
  QVERIFY(!E().Drawing());
  E().PaintBoxMouseMove({}, 5 + 12 * 3, 5);
  E().PaintBoxMouseUp(Qt::LeftButton, {}, 5 + 12 * 3, 5);
  for (int x = 0; x < 12; ++x) QCOMPARE(E().Store().Pixel(1, false, x, 0), 0);
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), 1);
}

// The Move buttons show a picture of their own, say that they move the picture, and stand
// apart from each other and from the step buttons.
void TFrameKeysTest::moveButtonsLookApart() {
  QPushButton* move[] = {E().BtnMoveLeft, E().BtnMoveRight};
  QPushButton* step[] = {E().BtnPrev, E().BtnNext};
  for (QPushButton* b : move) {
    QVERIFY(b->text().isEmpty());
    QVERIFY(!b->icon().isNull());
    QVERIFY2(b->toolTip().contains(QStringLiteral("picture")), qPrintable(b->toolTip()));
    for (QPushButton* s : step) QVERIFY(b->text() != s->text() || !s->icon().isNull());
  }
  QVERIFY(E().BtnMoveLeft->toolTip().contains(QStringLiteral("previous frame")));
  QVERIFY(E().BtnMoveRight->toolTip().contains(QStringLiteral("next frame")));
  // Two pictures, one each way.
  const QImage left = E().BtnMoveLeft->icon().pixmap(16, 16).toImage();
  const QImage right = E().BtnMoveRight->icon().pixmap(16, 16).toImage();
  QVERIFY(left != right);
  QCOMPARE(left.mirrored(true, false), right);
  // Apart: a gap between the two, and none touches or overlaps a step button.
  QVERIFY(E().BtnMoveRight->x() - E().BtnMoveLeft->geometry().right() >= 2);
  for (QPushButton* b : move)
    for (QPushButton* s : step) QVERIFY(!b->geometry().adjusted(-2, -2, 2, 2).intersects(s->geometry()));
  for (QPushButton* b : move) QVERIFY(E().PanelFrames->rect().contains(b->geometry()));
}

QTEST_MAIN(TFrameKeysTest)
#include "frame_keys_test.moc"
