// View > Fit, the canvas in the middle of its area, and the panes' labels above the panes.

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QStyle>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "canvas/canvas.h"
#include "support/editor_probe.h"
#include "widgets/spin_edit.h"

class TViewFitTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void fitItem();
  void fitChoosesTheLargestZoomThatFits_data();
  void fitChoosesTheLargestZoomThatFits();
  void canvasIsCentredWhereItFits_data();
  void canvasIsCentredWhereItFits();
  void ctrlWheelStepsToTheLevelsBesideAFit_data();
  void ctrlWheelStepsToTheLevelsBesideAFit();
  void drawingAtAFittedZoomHitsTheCell();
  void labelsFollowThePanes_data();
  void labelsFollowThePanes();
  void screenshotOfALargeWindow();

 private:
  std::unique_ptr<TEditorProbe> FEditor;
  TEditorProbe& E() { return *FEditor; }

  void SetUp(int width, int height, bool masked, QSize window) {
    E().SetUpDocument([&](TSpriteDocument& d) {
      d.Settings.Width = width;
      d.Settings.Height = height;
      d.Settings.Format.Masked = masked;
      if (width % 6 != 0) d.Settings.Format.ByteMode = bmClassic8;  // a width of whole bytes
    });
    // The sizes are those of the window without the frame strip below the canvas.
    window += QSize(0, StripHeight());
    E().Window().resize(window);
    QTRY_COMPARE(E().Window().size(), window);
    QCoreApplication::processEvents();
  }
  // What the frame strip docked below adds to the window's height.
  int StripHeight() const {
    return FEditor->Window().findChild<QDockWidget*>(QStringLiteral("DockFrames"))->sizeHint().height() +
           FEditor->Window().style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
  }
  // The labels' strip above the canvas, as laid out.
  int LabelStrip() const { return FEditor->PaintBox->y() - FEditor->LblSpritePane->y(); }
  // The largest zoom at which 8 pixels left of the canvas, the labels and 8 pixels above them
  // and the canvas itself (its panes a cell apart, a cell after the last, 8 pixels below)
  // fit `room`: counted from the largest level down, 2 at the least.
  int ExpectedFit(QSize room, int width, int height, bool masked) const {
    const int panes = masked ? 2 : 1;
    for (int z = 96; z > 2; --z)
      if (8 + panes * (width + 1) * z <= room.width() && 8 + LabelStrip() + height * z + 8 <= room.height()) return z;
    return 2;
  }
  QPoint CanvasInViewport() const { return FEditor->PaintBox->mapTo(FEditor->ScrollBox->viewport(), QPoint(0, 0)); }
  bool ScrollBars() const {
    return FEditor->ScrollBox->horizontalScrollBar()->isVisible() || FEditor->ScrollBox->verticalScrollBar()->isVisible();
  }
  bool SendWheel(QWidget* target, int delta, QPointF at) {
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
    return wheel.isAccepted();
  }
};

void TViewFitTest::init() {
  FEditor = std::make_unique<TEditorProbe>();
  FEditor->Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&FEditor->Window()));
}

void TViewFitTest::cleanup() { FEditor.reset(); }

void TViewFitTest::fitItem() {
  QCOMPARE(E().MiViewFit->text(), QStringLiteral("&Fit"));
  QCOMPARE(E().MiViewFit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
  QVERIFY(!E().MiViewFit->isCheckable());
  QCOMPARE(E().MiViewFit->actionGroup(), nullptr);
  const QList<QAction*> items = E().MenuView->actions();
  QCOMPARE(items.indexOf(E().MiViewFit), items.indexOf(E().MiView800) + 1);
}

void TViewFitTest::fitChoosesTheLargestZoomThatFits_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("masked");
  QTest::addColumn<QSize>("window");
  QTest::newRow("12 x 24 masked, first size") << 12 << 24 << true << QSize(617, 530);
  QTest::newRow("12 x 24 masked, large window") << 12 << 24 << true << QSize(1200, 900);
  QTest::newRow("24 x 21 unmasked, large window") << 24 << 21 << false << QSize(1200, 900);
  QTest::newRow("48 x 8 masked, wide and low") << 48 << 8 << true << QSize(1500, 560);
  QTest::newRow("8 x 8 unmasked, capped at 800%") << 8 << 8 << false << QSize(1600, 1200);
  QTest::newRow("240 x 240 masked, nothing fits") << 240 << 240 << true << QSize(617, 530);
  QTest::newRow("240 x 240 unmasked, large window") << 240 << 240 << false << QSize(1200, 900);
}

// The zoom is the plain computation's, scroll bars are gone where it fits, and one pixel a
// cell more would not fit.
void TViewFitTest::fitChoosesTheLargestZoomThatFits() {
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(bool, masked);
  QFETCH(QSize, window);
  SetUp(width, height, masked, window);
  QCOMPARE(E().Width(), width);
  E().MiViewFit->trigger();
  QCoreApplication::processEvents();
  const QSize room = E().ScrollBox->size();  // no frame: the whole area is the viewport's room
  const int expected = ExpectedFit(room, width, height, masked);
  QCOMPARE(E().Zoom(), expected);
  const int panes = masked ? 2 : 1;
  const bool fits = 8 + panes * (width + 1) * expected <= room.width() &&
                    16 + LabelStrip() + height * expected <= room.height();
  QCOMPARE(ScrollBars(), !fits);
  if (fits && expected < 96)
    QVERIFY(8 + panes * (width + 1) * (expected + 1) > room.width() ||
            16 + LabelStrip() + height * (expected + 1) > room.height());
  // A zoom between the levels checks no zoom item; a level checks its own.
  const QList<QAction*> levels = E().ViewGroup->actions();
  for (QAction* item : levels) QCOMPARE(item->isChecked(), TagOf(item) == expected);
  // Fit again changes nothing; Ctrl+0 is Fit.
  E().MiView025->trigger();
  QCOMPARE(E().Zoom(), 3);
  E().Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&E().Window()));
  QTest::keyClick(&E().Window(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(E().Zoom(), expected);
}

void TViewFitTest::canvasIsCentredWhereItFits_data() {
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QString>("item");
  QTest::newRow("first size, 100%") << QSize(617, 530) << "MiView100";
  QTest::newRow("first size, 25%") << QSize(617, 530) << "MiView025";
  QTest::newRow("large window, 50%") << QSize(1300, 950) << "MiView050";
  QTest::newRow("large window, fitted") << QSize(1300, 950) << "MiViewFit";
  QTest::newRow("odd sizes, 100%") << QSize(901, 777) << "MiView100";
}

// A large window, fitted, with the onion skin and the preview on: the picture of the window
// saved to DEDUZU_SCREENSHOT when it is set.
void TViewFitTest::screenshotOfALargeWindow() {
  SetUp(16, 16, true, QSize(1280, 800));
  E().SetUpDocument([](TSpriteDocument& d) {
    d.Settings.FrameCount = 2;
    d.Settings.CurrentFrame = 1;
    for (int i = 0; i < 16; ++i) {
      d.Store.SetPixel(0, false, i, i, 1);
      d.Store.SetPixel(1, false, 15 - i, i, 1);
      d.Store.SetPixel(1, true, i, 15 - i, 1);
    }
  });
  E().TbOnionSkin->trigger();
  E().TbPreview->trigger();
  QTRY_VERIFY(E().DockPreview->isVisible());
  QTest::qWait(50);
  E().MiViewFit->trigger();
  QCoreApplication::processEvents();
  QVERIFY(!ScrollBars());
  QCOMPARE(E().Zoom(), ExpectedFit(E().ScrollBox->size(), 16, 16, true));
  E().ProcessRedrawQueue();
  const QImage image = E().Window().grab().toImage();
  // The onion skin shows frame 1's diagonal dimmed where frame 2 is clear.
  const int z = E().Zoom();
  const QPoint cell = E().PaintBox->mapTo(&E().Window(), QPoint(3 * z + z / 2, 3 * z + z / 2));
  QCOMPARE(QColor(image.pixel(cell)), QColor(0x8C, 0x8C, 0x8C));
  const QString path = qEnvironmentVariable("DEDUZU_SCREENSHOT");
  if (!path.isEmpty()) QVERIFY(image.save(path));
}

// The same black to the left and right of the canvas, and above its labels and below it.
void TViewFitTest::canvasIsCentredWhereItFits() {
  QFETCH(QSize, window);
  QFETCH(QString, item);
  SetUp(12, 24, true, window);
  E().Window().findChild<QAction*>(item)->trigger();
  QCoreApplication::processEvents();
  QVERIFY(!ScrollBars());
  const QSize room = E().ScrollBox->viewport()->size();
  const QPoint at = CanvasInViewport();
  const int left = at.x();
  const int right = room.width() - at.x() - E().PaintBox->width();
  const int top = at.y() - LabelStrip();
  const int bottom = room.height() - at.y() - E().PaintBox->height();
  QVERIFY2(left >= 0 && std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
  QVERIFY2(top >= 0 && std::abs(top - bottom) <= 1, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
  // A canvas larger than the area starts 8 pixels in and scrolls.
  E().MiView800->trigger();
  QCoreApplication::processEvents();
  QVERIFY(ScrollBars());
  QCOMPARE(CanvasInViewport(), QPoint(8, 8 + LabelStrip()));
}

void TViewFitTest::ctrlWheelStepsToTheLevelsBesideAFit_data() {
  QTest::addColumn<int>("delta");
  QTest::addColumn<int>("expected");  // the zoom after one notch from the fit
  // The fit of a masked 12 x 24 sprite in this window lies between 24 and 48.
  QTest::newRow("up to the next level") << 120 << 48;
  QTest::newRow("down to the level below") << -120 << 24;
}

void TViewFitTest::ctrlWheelStepsToTheLevelsBesideAFit() {
  QFETCH(int, delta);
  QFETCH(int, expected);
  SetUp(12, 24, true, QSize(1400, 1000));
  E().MiViewFit->trigger();
  QCoreApplication::processEvents();
  const int fit = E().Zoom();
  QVERIFY2(fit > 24 && fit < 48, qPrintable(QString::number(fit)));
  QVERIFY(SendWheel(E().PaintBox, delta, QPointF(20, 20)));
  QCOMPARE(E().Zoom(), expected);
  QVERIFY(E().Window().findChild<QAction*>(expected == 48 ? "MiView400" : "MiView200")->isChecked());
}

// At a zoom between the levels, in a canvas sitting in the middle of the area, a press on a
// cell sets that cell, and the window shows it there.
void TViewFitTest::drawingAtAFittedZoomHitsTheCell() {
  SetUp(12, 24, true, QSize(1400, 1000));
  E().MiViewFit->trigger();
  QCoreApplication::processEvents();
  const int z = E().Zoom();
  QVERIFY(z > 24 && z < 48);
  QVERIFY(CanvasInViewport().x() > 8);
  const struct {
    bool Mask;
    int X;
    int Y;
  } cells[] = {{false, 0, 0}, {false, 11, 23}, {false, 5, 17}, {true, 0, 0}, {true, 11, 23}, {true, 7, 3}};
  for (const auto& c : cells) {
    const int left = (c.Mask ? 13 * z : 0) + c.X * z;
    // The last pixel of the cell's filled part, where a mapping one pixel off would miss it.
    const QPoint inCell(left + z - 2, c.Y * z + z - 2);
    QTest::mouseClick(E().PaintBox, Qt::LeftButton, {}, inCell);
    QCOMPARE(E().Store().Pixel(0, c.Mask, c.X, c.Y), 1);
    QCOMPARE(E().LastX(), c.X);
    QCOMPARE(E().LastY(), c.Y);
    QCOMPARE(E().OnMask(), c.Mask);
  }
  std::size_t set = 0;
  for (const bool mask : {false, true})
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 24; ++y) set += E().Store().Pixel(0, mask, x, y) != 0;
  QCOMPARE(set, std::size_t(6));
  E().ProcessRedrawQueue();
  const QImage shown = E().ScrollBox->viewport()->grab().toImage();
  const QPoint origin = CanvasInViewport();
  for (const auto& c : cells) {
    const QPoint cell = origin + QPoint((c.Mask ? 13 * z : 0) + c.X * z, c.Y * z);
    QCOMPARE(QColor(shown.pixel(cell + QPoint(z / 2, z / 2))), QColor(Qt::white));
    QCOMPARE(QColor(shown.pixel(cell + QPoint(z - 1, z / 2))), QColor(Qt::black));  // the gap
  }
}

void TViewFitTest::labelsFollowThePanes_data() {
  QTest::addColumn<bool>("masked");
  QTest::addColumn<int>("width");
  QTest::addColumn<QString>("item");
  QTest::newRow("masked, 100%") << true << 12 << "MiView100";
  QTest::newRow("masked, 400%") << true << 12 << "MiView400";
  QTest::newRow("masked, 24 wide, 50%") << true << 24 << "MiView050";
  QTest::newRow("masked, fitted") << true << 16 << "MiViewFit";
  QTest::newRow("unmasked, 200%") << false << 12 << "MiView200";
  QTest::newRow("masked, 8 wide, 25%: cut to the pane") << true << 8 << "MiView025";
}

void TViewFitTest::labelsFollowThePanes() {
  QFETCH(bool, masked);
  QFETCH(int, width);
  QFETCH(QString, item);
  SetUp(width, 24, true, QSize(900, 700));
  E().Window().findChild<QAction*>(item)->trigger();
  if (!masked) E().CheckBoxMasked->click();
  QCoreApplication::processEvents();
  QCOMPARE(E().Settings().Format.Masked, masked);
  const int z = E().Zoom();
  QLabel* sprite = E().LblSpritePane;
  QLabel* mask = E().LblMaskPane;
  QVERIFY(sprite->isVisible());
  QCOMPARE(mask->isVisible(), masked);
  const QRect canvas = E().PaintBox->geometry();
  QCOMPARE(sprite->x(), canvas.x());
  QCOMPARE(mask->x(), canvas.x() + (width + 1) * z);
  for (QLabel* label : {sprite, mask}) {
    QVERIFY(label->geometry().bottom() < canvas.top());
    QVERIFY(label->y() >= 0);
    // Within its pane, whole where the pane is wide enough.
    QVERIFY(label->width() <= width * z);
    const QString whole = label == sprite ? QStringLiteral("Sprite") : QStringLiteral("Mask");
    if (label->fontMetrics().horizontalAdvance(whole) <= width * z)
      QCOMPARE(label->text(), whole);
    else
      QVERIFY(label->text() != whole);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
  }
  // Masking on again brings the mask label back beside the sprite's.
  if (!masked) {
    E().CheckBoxMasked->click();
    QCoreApplication::processEvents();
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->x(), E().PaintBox->x() + (width + 1) * z);
  }
}

QTEST_MAIN(TViewFitTest)
#include "view_fit_test.moc"
