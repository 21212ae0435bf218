// Selections on a masked 16 x 16 sprite at zoom 12 (mask pane from x = 204), three frames of
// random pixels: the select tool, floating pixels moved by the pointer and the arrow keys and
// put down or dropped, the Edit commands on a selection against a plain model of each, regions
// through the copy buffer and the system clipboard, images from other programs, Crop and Trim.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSlider>
#include <QtTest>
#include <functional>
#include <random>

#include "canvas/canvas.h"
#include "exchange/clipboard_text.h"
#include "support/document_compare.h"
#include "support/random_fill.h"
#include "support/scripted_dialogs.h"
#include "widgets/radio_group.h"
#include "widgets/spin_edit.h"

namespace {

constexpr int Side = 16;
constexpr int Zoom = 12;
constexpr int MaskLeft = (Side + 1) * Zoom;

// The centre of cell c of a pane, in paint-box pixels; any c, outside the pane too.
int At(int c) { return c * Zoom + Zoom / 2; }

// One frame's two planes as plain arrays, for the models below: [plane][x][y].
struct TFramePixels {
  std::vector<std::uint8_t> P[2] = {std::vector<std::uint8_t>(PlanePixels), std::vector<std::uint8_t>(PlanePixels)};
  std::uint8_t& At(bool mask, int x, int y) { return P[mask][std::size_t(x * MaxSide + y)]; }
  std::uint8_t Get(bool mask, int x, int y) const { return P[mask][std::size_t(x * MaxSide + y)]; }
  friend bool operator==(const TFramePixels&, const TFramePixels&) = default;
};

TFramePixels FrameOf(const TSpriteStore& store, int frame) {
  TFramePixels f;
  for (bool mask : {false, true})
    for (int x = 0; x < MaxSide; ++x)
      for (int y = 0; y < MaxSide; ++y) f.At(mask, x, y) = store.Pixel(frame, mask, x, y);
  return f;
}

// The model of every change on a selection: the selected cells of the planes taken are
// lifted (the hole: sprite clear, mask set), `map` says where each lifted pixel goes and what
// it becomes, and whatever lands inside the sprite area replaces what is there.
using TPixelMap = std::function<void(bool mask, int x, int y, std::uint8_t value, TFramePixels& out)>;
TFramePixels Model(const TFramePixels& before, TCellRect r, bool sprite, bool mask, const TPixelMap& map) {
  TFramePixels after = before;
  for (bool m : {false, true}) {
    if (!(m ? mask : sprite)) continue;
    for (int x = r.X; x < r.X + r.Width; ++x)
      for (int y = r.Y; y < r.Y + r.Height; ++y) after.At(m, x, y) = m ? 1 : 0;
  }
  TFramePixels landed = after;
  for (bool m : {false, true}) {
    if (!(m ? mask : sprite)) continue;
    for (int x = r.X; x < r.X + r.Width; ++x)
      for (int y = r.Y; y < r.Y + r.Height; ++y) map(m, x, y, before.Get(m, x, y), landed);
  }
  return landed;
}

// A pixel put at (x, y) when that lies in the sprite area.
void Put(TFramePixels& out, bool mask, int x, int y, std::uint8_t value) {
  if (x >= 0 && x < Side && y >= 0 && y < Side) out.At(mask, x, y) = value;
}

TPixelMap Moved(int dx, int dy) {
  return [=](bool m, int x, int y, std::uint8_t v, TFramePixels& out) { Put(out, m, x + dx, y + dy, v); };
}

}  // namespace

Q_DECLARE_METATYPE(TCell)
Q_DECLARE_METATYPE(TCellRect)

class TSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void dragSelects_data();
  void dragSelects();
  void clickSelectsOneCellOrTakesTheSelectionAway();
  void selectAllDeselectAndTheOutline();
  void dragInsideMovesThePixelsAndEnterPutsThemDown_data();
  void dragInsideMovesThePixelsAndEnterPutsThemDown();
  void arrowKeysMoveEscapePutsBack_data();
  void arrowKeysMoveEscapePutsBack();
  void putDownBy_data();
  void putDownBy();
  void undoWhileFloatingDropsThePixels();
  void editCommandsOnTheSelection_data();
  void editCommandsOnTheSelection();
  void commandsWithoutASelectionAreUnchanged();
  void regionCopiedInOneFramePastedInAnother();
  void regionOnTheSystemClipboard();
  void imageFromAnotherProgram();
  void largerImageIsCutAndSaysSo();
  void cropAndTrim();
  void floatingPixelsAreUnsavedWork();
  void clickInsideTheSelectionChangesNothing();
  void arrowsAreTheSelectToolsAndOtherToolsPutDown();
  void ctrlAInANumberFieldSelectsItsText();
  void cropToTheSameSizeRepaints();

 private:
  std::unique_ptr<TScriptedEditor> F;
  TEditorProbe& E() { return **F; }
  TScriptedDialogs& D() { return *F->Dialogs; }
  void Press(bool mask, TCell c) { E().PaintBoxMouseDown(Qt::LeftButton, {}, (mask ? MaskLeft : 0) + At(c.X), At(c.Y)); }
  void MoveTo(bool mask, TCell c) { E().PaintBoxMouseMove({}, (mask ? MaskLeft : 0) + At(c.X), At(c.Y)); }
  void Release(bool mask, TCell c) { E().PaintBoxMouseUp(Qt::LeftButton, {}, (mask ? MaskLeft : 0) + At(c.X), At(c.Y)); }
  void Drag(bool mask, TCell a, TCell b) {
    Press(mask, a);
    MoveTo(mask, b);
    Release(mask, b);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    E().PaintBox->setFocus();
    QTest::keyClick(E().PaintBox, Qt::Key(key), modifiers);
  }
  // The value cell (x, y) of a pane shows, read from the canvas as painted.
  int Shown(bool mask, int x, int y) {
    const TCanvasView view = E().CanvasView();
    const QRect cell = CellRect(view, mask, x, y);
    const QRgb colour = RenderCanvas(view, cell).pixel(cell.width() / 2, cell.height() / 2);
    return colour == view.ColorOn ? 1 : colour == view.ColorOff ? 0 : -1;
  }
  TFramePixels Frame(int frame) { return FrameOf(E().Store(), frame); }
};

void TSelectionTest::init() {
  F = std::make_unique<TScriptedEditor>();
  E().SetUpDocument([](TSpriteDocument& d) {
    d.Settings.Width = d.Settings.Height = Side;
    d.Settings.FrameCount = 3;
    d.Settings.Format.ByteMode = bmClassic8;
    d.Settings.Format.Masked = true;
    FillRandom(d.Store, 7, 4);
  });
  E().MiView100->trigger();
  QCOMPARE(E().Zoom(), Zoom);
  E().TbSelect->trigger();
  QCOMPARE(E().Tool(), dtSelect);
}

void TSelectionTest::cleanup() {
  if (F) QCOMPARE(D().Unexpected, 0);
  F.reset();
}

void TSelectionTest::dragSelects_data() {
  QTest::addColumn<bool>("mask");
  QTest::addColumn<TCell>("from");
  QTest::addColumn<TCell>("to");
  QTest::addColumn<TCellRect>("selected");
  QTest::newRow("down right") << false << TCell{2, 3} << TCell{5, 9} << TCellRect{2, 3, 4, 7};
  QTest::newRow("up left") << false << TCell{5, 9} << TCell{2, 3} << TCellRect{2, 3, 4, 7};
  QTest::newRow("up right, mask pane") << true << TCell{1, 14} << TCell{6, 0} << TCellRect{1, 0, 6, 15};
  QTest::newRow("one row") << false << TCell{0, 4} << TCell{15, 4} << TCellRect{0, 4, 16, 1};
  // Past the sprite area's edges the far corner stays on its last cells.
  QTest::newRow("past the right and bottom") << false << TCell{10, 10} << TCell{30, 40} << TCellRect{10, 10, 6, 6};
  QTest::newRow("past the left and top") << true << TCell{3, 3} << TCell{-5, -9} << TCellRect{0, 0, 4, 4};
}

void TSelectionTest::dragSelects() {
  QFETCH(bool, mask);
  QFETCH(TCell, from);
  QFETCH(TCell, to);
  QFETCH(TCellRect, selected);
  const TFramePixels before = Frame(0);
  Drag(mask, from, to);
  QCOMPARE(E().Selection(), std::optional<TCellRect>(selected));
  QCOMPARE(E().CanvasView().Marquee, selected);  // the outline shows it, in both panes
  QVERIFY(E().Floating() == nullptr);
  QVERIFY(Frame(0) == before);
  QCOMPARE(E().History().Count(), std::size_t(0));
  QVERIFY(E().MiDeselect->isEnabled());
  QVERIFY(E().MiCrop->isEnabled());
}

void TSelectionTest::clickSelectsOneCellOrTakesTheSelectionAway() {
  Drag(false, {4, 4}, {4, 4});
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{4, 4, 1, 1}));
  Drag(true, {9, 2}, {9, 2});  // a click outside it
  QVERIFY(!E().Selection());
  QVERIFY(!E().MiDeselect->isEnabled());
  QVERIFY(!E().MiCrop->isEnabled());
}

void TSelectionTest::selectAllDeselectAndTheOutline() {
  const QImage plain = RenderCanvas(E().CanvasView(), E().PaintBox->rect());
  E().MiSelectAll->trigger();
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{0, 0, Side, Side}));
  E().MiDeselect->trigger();
  QVERIFY(!E().Selection());
  QCOMPARE(E().MiSelectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
  QCOMPARE(E().MiDeselect->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));

  // The outline: the edge pixels of the selected cells in both panes, black and white dashes
  // that travel along as the phase moves; nothing else of the canvas changes.
  Drag(false, {2, 3}, {6, 8});
  const TCanvasView view = E().CanvasView();
  const QImage outlined = RenderCanvas(view, E().PaintBox->rect());
  for (bool mask : {false, true}) {
    const QRect top = CellRect(view, mask, 2, 3);
    QVERIFY(outlined.pixel(top.left() + 1, top.top()) == 0xFF000000 || outlined.pixel(top.left() + 1, top.top()) == 0xFFFFFFFF);
    QStringList dashes;
    for (int x = top.left(); x < top.left() + 4 * DashLength; ++x) dashes << QString::number(outlined.pixel(x, top.top()), 16);
    QCOMPARE(dashes.removeDuplicates(), 4 * DashLength - 2);  // two colours
    const QRect inner = CellRect(view, mask, 4, 5);
    QCOMPARE(outlined.pixel(inner.center()), plain.pixel(inner.center()));
  }
  TCanvasView marched = view;
  marched.MarchPhase = view.MarchPhase + 1;
  QVERIFY(RenderCanvas(marched, E().PaintBox->rect()) != outlined);
  int differing = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) differing += plain.pixel(x, y) != outlined.pixel(x, y);
  QVERIFY(differing > 0);
  QVERIFY(differing <= 2 * 2 * (5 * Zoom + 6 * Zoom));  // the four edges of both panes at most
}

void TSelectionTest::dragInsideMovesThePixelsAndEnterPutsThemDown_data() {
  QTest::addColumn<bool>("masked");
  QTest::addColumn<TCell>("by");
  QTest::newRow("masked, right and down") << true << TCell{3, 2};
  QTest::newRow("masked, partly off the top left") << true << TCell{-4, -5};
  QTest::newRow("masked, wholly off the right") << true << TCell{20, 0};
  QTest::newRow("unmasked, the sprite alone") << false << TCell{-1, 4};
}

void TSelectionTest::dragInsideMovesThePixelsAndEnterPutsThemDown() {
  QFETCH(bool, masked);
  QFETCH(TCell, by);
  if (!masked) E().CheckBoxMasked->click();
  QCOMPARE(E().Settings().Format.Masked, masked);
  const std::size_t steps = E().History().Count();
  const TSpriteDocument* doc = &E().Document();
  TSpriteDocument before;
  CopyDocument(*doc, before);
  const TCellRect selected{3, 4, 5, 6};
  Drag(false, {3, 4}, {7, 9});
  Press(false, {5, 5});
  MoveTo(false, {5 + by.X, 5 + by.Y});
  // While dragged the frame is unchanged; the canvas shows the pixels moved, the hole cleared.
  QVERIFY(SameDocument(*doc, before));
  QVERIFY(E().Floating() != nullptr);
  const TFramePixels expected = Model(FrameOf(before.Store, 0), selected, true, masked, Moved(by.X, by.Y));
  for (bool mask : {false, true}) {
    if (mask && !masked) continue;
    for (int x = 0; x < Side; ++x)
      for (int y = 0; y < Side; ++y) QVERIFY2(Shown(mask, x, y) == int(expected.Get(mask, x, y)), qPrintable(QString("%1 %2 %3 shows %4").arg(mask).arg(x).arg(y).arg(Shown(mask, x, y))));
  }
  Release(false, {5 + by.X, 5 + by.Y});
  QVERIFY(SameDocument(*doc, before));
  Key(Qt::Key_Return);
  QVERIFY(E().Floating() == nullptr);
  QVERIFY(Frame(0) == expected);
  for (int f = 1; f < MaxFrames; ++f) QVERIFY(FrameOf(E().Store(), f) == FrameOf(before.Store, f));
  const TCellRect landed = TCellRect{3 + by.X, 4 + by.Y, 5, 6}.Intersected({0, 0, Side, Side});
  QCOMPARE(E().Selection(), landed.Empty() ? std::nullopt : std::optional<TCellRect>(landed));
  QCOMPARE(E().History().Count(), steps + 1);
  QCOMPARE(E().MiUndo->text(), QStringLiteral("&Undo Move selection"));
  E().MiUndo->trigger();
  QVERIFY(SameDocument(*doc, before));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(selected));
  E().MiRedo->trigger();
  QVERIFY(Frame(0) == expected);
  QCOMPARE(E().Selection(), landed.Empty() ? std::nullopt : std::optional<TCellRect>(landed));
}

void TSelectionTest::arrowKeysMoveEscapePutsBack_data() {
  QTest::addColumn<bool>("sixBit");
  QTest::newRow("8-bit bytes") << false;
  QTest::newRow("6-bit bytes") << true;
}

void TSelectionTest::arrowKeysMoveEscapePutsBack() {
  QFETCH(bool, sixBit);
  if (sixBit) {
    E().SetUpDocument([](TSpriteDocument& d) {
      d.Settings.Format.ByteMode = bm6BitReversed;
      d.Settings.Width = 18;
      d.Settings.Height = Side;
      d.Settings.Format.Masked = true;
      FillRandom(d.Store, 9, 1);
    });
  }
  const int byte = sixBit ? 6 : 8;
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  E().MiSelectAll->trigger();
  E().MiDeselect->trigger();
  Drag(false, {1, 1}, {4, 3});
  Key(Qt::Key_Right);
  QCOMPARE(E().Floating()->Cells(), (TCellRect{2, 1, 4, 3}));
  Key(Qt::Key_Down);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(E().Floating()->Cells(), (TCellRect{2 + byte, 2, 4, 3}));
  Key(Qt::Key_Up, Qt::ShiftModifier);
  QCOMPARE(E().Floating()->Cells(), (TCellRect{2 + byte, 2 - byte, 4, 3}));
  QVERIFY(SameDocument(E().Document(), before));
  // Escape: as if nothing had happened.
  QVERIFY(E().TbCancelShape->isEnabled());
  E().TbCancelShape->trigger();
  QVERIFY(E().Floating() == nullptr);
  QVERIFY(SameDocument(E().Document(), before));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{1, 1, 4, 3}));
  QCOMPARE(E().History().Count(), std::size_t(0));
  QVERIFY(!E().Modified());
  // Without a selection the arrow keys are the scroll area's, as before.
  E().MiDeselect->trigger();
  Key(Qt::Key_Right);
  QVERIFY(E().Floating() == nullptr);
}

void TSelectionTest::putDownBy_data() {
  QTest::addColumn<QString>("how");
  for (const char* how : {"click outside", "click off the sprite area", "tool change", "frame change",
                          "save", "Select all", "another command", "Enter on the keypad"})
    QTest::newRow(how) << QString::fromLatin1(how);
}

void TSelectionTest::putDownBy() {
  QFETCH(QString, how);
  QTemporaryDir dir;
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Drag(false, {2, 2}, {5, 5});
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  const TFramePixels expected = Model(FrameOf(before.Store, 0), {2, 2, 4, 4}, true, true, Moved(-2, 0));
  if (how == "click outside") {
    Drag(false, {12, 12}, {12, 12});
  } else if (how == "click off the sprite area") {
    E().PaintBoxMouseDown(Qt::LeftButton, {}, At(Side), At(3));
    E().PaintBoxMouseUp(Qt::LeftButton, {}, At(Side), At(3));
  } else if (how == "tool change") {
    E().TbPencil->trigger();
  } else if (how == "frame change") {
    E().SliderFrame->setValue(2);
    QCOMPARE(E().CurrentFrame(), 1);
  } else if (how == "save") {
    D().Paths = {dir.filePath("moved.spr")};
    E().MiSave->trigger();
    QVERIFY(!E().Modified());
  } else if (how == "Select all") {
    E().MiSelectAll->trigger();
  } else if (how == "another command") {
    E().MiInvertMask->trigger();  // on the selection where the pixels were put down
  } else {
    E().PaintBox->setFocus();
    QTest::keyClick(E().PaintBox, Qt::Key_Enter, Qt::KeypadModifier);
  }
  QVERIFY(E().Floating() == nullptr);
  if (how == "another command") {
    QCOMPARE(E().History().Count(), std::size_t(2));
    E().MiUndo->trigger();
  }
  QCOMPARE(E().History().Count(), std::size_t(how == "another command" ? 2 : 1));
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Move selection"));
  QVERIFY(Frame(0) == expected);
}

void TSelectionTest::undoWhileFloatingDropsThePixels() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  E().MiSelectAll->trigger();
  E().MiCopySprite->trigger();
  E().MiDeselect->trigger();
  Drag(false, {1, 1}, {3, 3});
  E().MiPasteSprite->trigger();  // floats at the selection
  QVERIFY(E().Floating() != nullptr);
  QCOMPARE(E().Floating()->Cells(), (TCellRect{1, 1, Side, Side}));
  QVERIFY(E().MiUndo->isEnabled());
  QVERIFY(!E().MiRedo->isEnabled());
  E().MiUndo->trigger();
  QVERIFY(E().Floating() == nullptr);
  QVERIFY(SameDocument(E().Document(), before));
  QCOMPARE(E().History().Count(), std::size_t(0));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{1, 1, 3, 3}));
}

void TSelectionTest::editCommandsOnTheSelection_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<bool>("sprite");
  QTest::addColumn<bool>("mask");
  QTest::addColumn<TCellRect>("after");  // the selection afterwards
  // The selection is 5 x 3 at (4, 6): columns 4 .. 8, rows 6 .. 8.
  const TCellRect r{4, 6, 5, 3};
  QTest::newRow("Clear sprite") << "MiClearSprite" << true << false << r;
  QTest::newRow("Clear mask") << "MiClearMask" << false << true << r;
  QTest::newRow("Invert sprite") << "MiInvertSprite" << true << false << r;
  QTest::newRow("Invert mask") << "MiInvertMask" << false << true << r;
  QTest::newRow("Shift sprite left") << "MiShiftSprite2" << true << false << TCellRect{3, 6, 5, 3};
  QTest::newRow("Shift mask down") << "MiShiftMask4" << false << true << TCellRect{4, 7, 5, 3};
  QTest::newRow("Shift both up") << "MiShiftBoth1" << true << true << TCellRect{4, 5, 5, 3};
  QTest::newRow("Flip sprite horizontal") << "MiFlipSpriteHorizontal" << true << false << r;
  QTest::newRow("Flip both vertical") << "MiFlipBothVertical" << true << true << r;
  QTest::newRow("Rotate sprite 90") << "MiRotateSprite90" << true << false << TCellRect{5, 5, 3, 5};
  QTest::newRow("Rotate both 180") << "MiRotateBoth180" << true << true << r;
  QTest::newRow("Merge with sprite") << "MiMergeSprite" << true << false << r;
}

void TSelectionTest::editCommandsOnTheSelection() {
  QFETCH(QString, item);
  QFETCH(bool, sprite);
  QFETCH(bool, mask);
  QFETCH(TCellRect, after);
  const TCellRect r{4, 6, 5, 3};
  // The copy buffer for Merge: frame 2's whole sprite plane.
  E().SliderFrame->setValue(3);
  E().MiCopySprite->trigger();
  const TFramePixels third = Frame(2);
  E().SliderFrame->setValue(1);
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  const std::size_t steps = E().History().Count();
  Drag(true, {4, 6}, {8, 8});
  E().Window().findChild<QAction*>(item)->trigger();

  const TFramePixels was = FrameOf(before.Store, 0);
  TPixelMap map;
  const int w = r.Width, h = r.Height;
  if (item.startsWith("MiClear"))
    map = [](bool m, int x, int y, std::uint8_t, TFramePixels& out) { Put(out, m, x, y, 0); };
  else if (item.startsWith("MiInvert"))
    map = [](bool m, int x, int y, std::uint8_t v, TFramePixels& out) { Put(out, m, x, y, v ^ 1); };
  else if (item.startsWith("MiMerge"))
    map = [&](bool m, int x, int y, std::uint8_t v, TFramePixels& out) { Put(out, m, x, y, v | third.Get(false, x, y)); };
  else if (item.startsWith("MiShift"))
    map = Moved(after.X - r.X, after.Y - r.Y);
  else if (item == "MiFlipSpriteHorizontal")
    map = [&](bool m, int x, int y, std::uint8_t v, TFramePixels& out) { Put(out, m, x, 2 * r.Y + h - 1 - y, v); };
  else if (item == "MiFlipBothVertical")
    map = [&](bool m, int x, int y, std::uint8_t v, TFramePixels& out) { Put(out, m, 2 * r.X + w - 1 - x, y, v); };
  else if (item == "MiRotateSprite90")  // clockwise about the centre: (x, y) of the rectangle to (h-1-y, x)
    map = [&](bool m, int x, int y, std::uint8_t v, TFramePixels& out) {
      Put(out, m, after.X + (h - 1 - (y - r.Y)), after.Y + (x - r.X), v);
    };
  else
    map = [&](bool m, int x, int y, std::uint8_t v, TFramePixels& out) {
      Put(out, m, 2 * r.X + w - 1 - x, 2 * r.Y + h - 1 - y, v);
    };
  QVERIFY(Frame(0) == Model(was, r, sprite, mask, map));
  for (int f = 1; f < MaxFrames; ++f) QVERIFY(FrameOf(E().Store(), f) == FrameOf(before.Store, f));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(after));
  QCOMPARE(E().History().Count(), steps + 1);
  E().MiUndo->trigger();
  QVERIFY(SameDocument(E().Document(), before));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(r));
}

// Without a selection the same items act on the whole plane, as they always did.
void TSelectionTest::commandsWithoutASelectionAreUnchanged() {
  const TFramePixels was = Frame(0);
  E().MiInvertSprite->trigger();
  for (int x = 0; x < MaxSide; ++x)
    for (int y = 0; y < MaxSide; ++y) QCOMPARE(E().Store().Pixel(0, false, x, y), std::uint8_t(was.Get(false, x, y) ^ 1));
  E().MiCopyMask->trigger();
  QCOMPARE(E().CopyBuffer().Width, MaxSide);
  E().MiPasteSprite->trigger();
  QVERIFY(E().Floating() == nullptr);
  for (int x = 0; x < MaxSide; ++x)
    for (int y = 0; y < MaxSide; ++y) QCOMPARE(E().Store().Pixel(0, false, x, y), was.Get(true, x, y));
}

void TSelectionTest::regionCopiedInOneFramePastedInAnother() {
  const TFramePixels first = Frame(0), second = Frame(1);
  Drag(false, {2, 3}, {7, 5});  // 6 x 3
  E().MiCopySprite->trigger();
  QCOMPARE(E().CopyBuffer().Width, 6);
  QCOMPARE(E().CopyBuffer().Height, 3);
  E().SliderFrame->setValue(2);
  Drag(false, {9, 10}, {9, 10});  // away from the old selection: deselects
  QVERIFY(!E().Selection());
  E().MiPasteSprite->trigger();  // no selection: at the top left
  QVERIFY(E().Floating() != nullptr);
  QCOMPARE(E().Floating()->Cells(), (TCellRect{0, 0, 6, 3}));
  Press(false, {1, 1});
  MoveTo(false, {10, 13});
  Release(false, {10, 13});
  Key(Qt::Key_Return);
  // Only the sprite was pasted: the mask of frame 1 stays; nothing was lifted, so no hole.
  TFramePixels expected = second;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 3; ++y) Put(expected, false, 9 + x, 12 + y, first.Get(false, 2 + x, 3 + y));
  QVERIFY(Frame(1) == expected);
  QVERIFY(Frame(0) == first);
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Paste to sprite"));
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{9, 12, 6, 3}.Intersected({0, 0, Side, Side})));
}

// Through the real clipboard, as another program would see it and give it back.
void TSelectionTest::regionOnTheSystemClipboard() {
  F.reset();
  TEditorProbe e;
  e.SetUpDocument([](TSpriteDocument& d) {
    d.Settings.Width = d.Settings.Height = Side;
    d.Settings.Format.ByteMode = bmClassic8;
    d.Settings.Format.Masked = true;
    FillRandom(d.Store, 11, 1);
  });
  e.MiView100->trigger();
  e.TbSelect->trigger();
  e.PaintBoxMouseDown(Qt::LeftButton, {}, At(3), At(2));
  e.PaintBoxMouseMove({}, At(7), At(6));
  e.PaintBoxMouseUp(Qt::LeftButton, {}, At(7), At(6));  // 5 x 5 at (3, 2)
  e.MiCopyMaskClip->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data != nullptr && data->hasText() && data->hasImage());
  // The text: the mask's region, 8 columns wide (three added clear), read back as a clip.
  const std::optional<TClip> text = ParseClipboardText(data->text().toStdString(), 8);
  QVERIFY(text.has_value());
  QCOMPARE(text->Width, 8);
  QCOMPARE(text->Height, 5);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 5; ++y)
      QCOMPARE(text->Pixels[std::size_t(x * 5 + y)], x < 5 ? e.Store().Pixel(0, true, 3 + x, 2 + y) : std::uint8_t(0));
  // The picture: white where the sprite is set, black where clear, transparent where the mask is set.
  const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(image.size(), QSize(5, 5));
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) {
      const QRgb expected = e.Store().Pixel(0, true, 3 + x, 2 + y)   ? qRgba(0, 0, 0, 0)
                            : e.Store().Pixel(0, false, 3 + x, 2 + y) ? qRgba(255, 255, 255, 255)
                                                                      : qRgba(0, 0, 0, 255);
      QCOMPARE(image.pixel(x, y), expected);
    }
  // The picture pasted back as an image floats at the selection; put down, it gives the same
  // mask, and the sprite wherever the mask does not hide it.
  const TFramePixels before = FrameOf(e.Store(), 0);
  e.MiPasteImage->trigger();
  QVERIFY(e.Floating() != nullptr);
  QCOMPARE(e.Floating()->Cells(), (TCellRect{3, 2, 5, 5}));
  e.MiDeselect->trigger();
  TFramePixels expected = before;
  for (int x = 3; x < 8; ++x)
    for (int y = 2; y < 7; ++y)
      if (expected.Get(true, x, y)) expected.At(false, x, y) = 0;
  QVERIFY(FrameOf(e.Store(), 0) == expected);
  QCOMPARE(QString::fromStdString(e.History().UndoText()), QStringLiteral("Paste image"));
}

void TSelectionTest::imageFromAnotherProgram() {
  // A picture as a screenshot or a browser would give it: grey levels, alpha, 7 x 4.
  QImage picture(7, 4, QImage::Format_ARGB32);
  std::mt19937 rng(5);
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 4; ++y) picture.setPixel(x, y, qRgba(rng() % 256, rng() % 256, rng() % 256, rng() % 256));
  D().ClipboardPicture = picture;
  const TFramePixels before = Frame(0);
  Drag(false, {6, 9}, {8, 9});
  E().TbPencil->trigger();
  E().MiPasteImage->trigger();
  QCOMPARE(E().Tool(), dtSelect);  // ready to move it
  QCOMPARE(E().Floating()->Cells(), (TCellRect{6, 9, 7, 4}));
  Key(Qt::Key_Return);
  TFramePixels expected = before;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 4; ++y) {
      const QRgb p = picture.pixel(x, y);
      const bool opaque = qAlpha(p) >= 128;
      const bool light = 299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p) > 127500;
      Put(expected, false, 6 + x, 9 + y, opaque && light);
      Put(expected, true, 6 + x, 9 + y, !opaque);
    }
  QVERIFY(Frame(0) == expected);
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Paste image"));
  // Nothing on the clipboard: said, nothing changes.
  D().ClipboardPicture.reset();
  E().MiPasteImage->trigger();
  QCOMPARE(D().Shown.size(), std::size_t(1));
  QCOMPARE(D().Shown.back().Text, QStringLiteral("The clipboard holds no image."));
  QVERIFY(E().Floating() == nullptr);
}

void TSelectionTest::largerImageIsCutAndSaysSo() {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::white);
  D().ClipboardPicture = picture;
  E().MiPasteImage->trigger();
  QCOMPARE(E().Floating()->Cells(), (TCellRect{0, 0, Side, Side}));
  QCOMPARE(D().Shown.size(), std::size_t(1));
  QVERIFY(D().Shown.back().Text.contains("40 x 30"));
  QVERIFY(D().Shown.back().Text.contains("16 x 16"));
  E().MiDeselect->trigger();
  for (int x = 0; x < Side; ++x)
    for (int y = 0; y < Side; ++y) {
      QCOMPARE(E().Store().Pixel(0, false, x, y), std::uint8_t(1));
      QCOMPARE(E().Store().Pixel(0, true, x, y), std::uint8_t(0));
    }
}

void TSelectionTest::cropAndTrim() {
  TSpriteDocument before;
  CopyDocument(E().Document(), before);
  Drag(false, {3, 5}, {7, 12});  // 5 x 8: the width becomes one byte
  E().MiCrop->trigger();
  QCOMPARE(E().Width(), 8);
  QCOMPARE(E().Height(), 8);
  QVERIFY(!E().Selection());
  for (int f = 0; f < 3; ++f)
    for (bool mask : {false, true})
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)  // the three columns the rounding adds are empty
          QCOMPARE(E().Store().Pixel(f, mask, x, y), x < 5 ? before.Store.Pixel(f, mask, 3 + x, 5 + y) : std::uint8_t(mask));
  QCOMPARE(E().History().Count(), std::size_t(1));
  E().MiUndo->trigger();
  QVERIFY(SameDocument(E().Document(), before));

  // Trim: a few set pixels in two frames and a clear mask pixel in the third.
  E().SetUpDocument([](TSpriteDocument& d) {
    d.Settings.Width = 24;
    d.Settings.Height = 20;
    d.Settings.FrameCount = 3;
    d.Settings.Format.Masked = true;
    d.Store.ClearAll();
    for (int f = 0; f < 3; ++f)
      for (int x = 0; x < MaxSide; ++x) d.Store.Plane(f, true)[x].fill(1);
    d.Store.SetPixel(0, false, 9, 4, 1);
    d.Store.SetPixel(1, false, 14, 6, 1);
    d.Store.SetPixel(2, true, 11, 13, 0);
    d.Store.SetPixel(1, false, 30, 30, 1);  // hidden: no part of the picture
  });
  E().MiTrim->trigger();
  QCOMPARE(E().Width(), 8);
  QCOMPARE(E().Height(), 10);
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), std::uint8_t(1));
  QCOMPARE(E().Store().Pixel(1, false, 5, 2), std::uint8_t(1));
  QCOMPARE(E().Store().Pixel(2, true, 2, 9), std::uint8_t(0));
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Trim"));
  // Trimmed already: nothing to do, no step.
  E().MiTrim->trigger();
  QCOMPARE(E().History().Count(), std::size_t(1));
}

// Floating pixels count as unsaved work: the title's "*", Save, and the question before
// another file replaces the document (Open recent does not go through the menu's commands).
void TSelectionTest::floatingPixelsAreUnsavedWork() {
  QTemporaryDir dir;
  D().Paths = {dir.filePath("ship.sprite")};
  E().MiSaveAs->trigger();
  QVERIFY(!E().Modified());
  QVERIFY(!E().Window().windowTitle().contains('*'));
  Drag(false, {2, 2}, {5, 5});
  Key(Qt::Key_Right);
  QVERIFY(E().Window().windowTitle().contains('*'));
  QVERIFY(E().MiSave->isEnabled());
  D().Answers = {false};  // No: keep the document
  E().Window().findChild<QAction*>("MiRecent1")->trigger();
  QCOMPARE(D().Shown.size(), std::size_t(2));  // the Save as dialog, then the question
  QCOMPARE(D().Shown.back().Kind, TShown::Question);
  QVERIFY(E().Floating() == nullptr);  // put down, and kept
  QCOMPARE(QString::fromStdString(E().History().UndoText()), QStringLiteral("Move selection"));
  QVERIFY(E().Modified());
}

void TSelectionTest::clickInsideTheSelectionChangesNothing() {
  E().MiSelectAll->trigger();
  Drag(false, {5, 5}, {5, 5});
  QVERIFY(!E().Selection());
  QVERIFY(E().Floating() == nullptr);
  QVERIFY(!E().Modified());
  QCOMPARE(E().History().Count(), std::size_t(0));
}

// The arrows move a selection's pixels with the select tool only; choosing another tool puts
// floating pixels down, and it draws on the frame as it then is.
void TSelectionTest::arrowsAreTheSelectToolsAndOtherToolsPutDown() {
  Drag(false, {2, 2}, {3, 3});
  E().TbFill->trigger();
  QVERIFY(E().Selection().has_value());  // a tool change keeps the selection
  Key(Qt::Key_Right);
  QVERIFY(E().Floating() == nullptr);
  E().TbSelect->trigger();
  Key(Qt::Key_Right);
  QVERIFY(E().Floating() != nullptr);
  // A paste makes the select tool the tool; a fill's press puts the pixels down first.
  E().MiDeselect->trigger();
  E().SetUpDocument([](TSpriteDocument& d) {
    d.Settings.Width = d.Settings.Height = Side;
    d.Settings.Format.ByteMode = bmClassic8;
    d.Settings.Format.Masked = false;
    d.Store.ClearAll();
  });
  QImage dot(1, 1, QImage::Format_RGB32);
  dot.fill(Qt::white);
  D().ClipboardPicture = dot;
  E().MiPasteImage->trigger();
  E().TbFill->trigger();
  QCOMPARE(E().Tool(), dtFill);
  QVERIFY(E().Floating() == nullptr);
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), std::uint8_t(1));
  Drag(false, {5, 5}, {5, 5});  // fills everything clear: the pasted pixel is there already
  QCOMPARE(E().Store().Pixel(0, false, 0, 0), std::uint8_t(1));
  QCOMPARE(E().Store().Pixel(0, false, 15, 15), std::uint8_t(1));
}

void TSelectionTest::ctrlAInANumberFieldSelectsItsText() {
  E().Window().activateWindow();
  E().SpinEditWidth->setFocus();
  QTest::keyClick(E().SpinEditWidth, Qt::Key_A, Qt::ControlModifier);
  QVERIFY(!E().Selection());
  // A selected cell rectangle stays as it is too.
  Drag(false, {1, 1}, {2, 2});
  E().SpinEditWidth->setFocus();
  QTest::keyClick(E().SpinEditWidth, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(E().Selection(), std::optional<TCellRect>(TCellRect{1, 1, 2, 2}));
}

// Cropped to a width that rounds back to the same size, the picture still moves: all of it is
// painted again, and again on undo.
void TSelectionTest::cropToTheSameSizeRepaints() {
  Drag(false, {3, 0}, {15, 15});  // 13 x 16: 16 wide again
  E().ProcessRedrawQueue();
  E().MiCrop->trigger();
  QCOMPARE(E().Width(), Side);
  QVERIFY(E().PendingRedraws().size() == 1 && E().PendingRedraws().front() == rtFull);
  E().ProcessRedrawQueue();
  E().MiUndo->trigger();
  QVERIFY(!E().PendingRedraws().empty() && E().PendingRedraws().front() == rtFull);
}

QTEST_MAIN(TSelectionTest)
#include "selection_test.moc"
