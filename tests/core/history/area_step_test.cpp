// The area step and the crop step done, undone and redone through the history on documents
// with pixels everywhere (hidden ones and other frames included), against the plain change
// applied to a copy; what each says it changed covers every pixel that changed.

#include "history/area_step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/editing/random_clip.h"
#include "editing/crop.h"
#include "history/history.h"
#include "support/document_compare.h"
#include "support/random_fill.h"

namespace {

constexpr int Frame = 2;
constexpr int Frames = 4;

// The pixels of `after` that differ from `before` and that `change` does not name.
int Uncovered(const TSpriteDocument& before, const TSpriteDocument& after, const TDocumentChange& change) {
  int missed = 0;
  for (int f = 0; f < MaxFrames; ++f)
    for (bool mask : {false, true}) {
      const TPlane &a = before.Store.Plane(f, mask), &b = after.Store.Plane(f, mask);
      if (std::memcmp(&a, &b, sizeof(TPlane)) == 0) continue;
      for (int x = 0; x < MaxSide; ++x)
        for (int y = 0; y < MaxSide; ++y)
          if (a[x][y] != b[x][y] && !change.Covers(f, mask, x, y)) ++missed;
    }
  return missed;
}

class AreaStepTest : public ::testing::Test {
 protected:
  void Start(int width, int height) {
    FillRandom(First->Store, 12u, Frames + 1);
    First->Settings = {};
    First->Settings.Width = width;
    First->Settings.Height = height;
    First->Settings.FrameCount = Frames;
    First->Settings.CurrentFrame = Frame;
    CopyDocument(*First, *Doc);
    CopyDocument(*First, *Done);
  }

  // Pushes the step, checks done, undone, redone and undone again against First and Done, and
  // that each says the same extent, which covers every changed pixel. Another frame is shown
  // before each undo and redo: they show the step's frame when `showsFrame`, else keep it.
  void RoundTrip(std::unique_ptr<TEditStep> step, bool showsFrame) {
    const int other = Frame == 0 ? 1 : 0;
    THistory history;
    Doc->Settings.CurrentFrame = other;
    const TDocumentChange done = history.Push(*Doc, std::move(step));
    if (!showsFrame) Done->Settings.CurrentFrame = other;
    EXPECT_TRUE(SameDocument(*Doc, *Done)) << "done";
    EXPECT_EQ(Uncovered(*First, *Done, done), 0);
    Doc->Settings.CurrentFrame = other;
    const TDocumentChange undone = history.Undo(*Doc);
    First->Settings.CurrentFrame = showsFrame ? Frame : other;
    EXPECT_TRUE(SameDocument(*Doc, *First)) << "undone";
    Doc->Settings.CurrentFrame = other;
    const TDocumentChange redone = history.Redo(*Doc);
    EXPECT_TRUE(SameDocument(*Doc, *Done)) << "redone";
    history.Undo(*Doc);
    EXPECT_TRUE(SameDocument(*Doc, *First)) << "undone again";
    EXPECT_EQ(undone, done);
    EXPECT_EQ(redone, done);
    EXPECT_EQ(history.UndoText(), "");
    EXPECT_EQ(history.RedoText(), "Step");
  }

  std::unique_ptr<TSpriteDocument> First = std::make_unique<TSpriteDocument>();
  std::unique_ptr<TSpriteDocument> Doc = std::make_unique<TSpriteDocument>();
  std::unique_ptr<TSpriteDocument> Done = std::make_unique<TSpriteDocument>();
};

// Each cell of `cells` (cut to the plane) of the planes taken turned the other way.
void InvertCells(TSpriteStore& store, TCellRect cells, TRegionPlanes planes) {
  cells = cells.Intersected(TCellRect::WholePlane());
  for (bool mask : {false, true}) {
    if (mask ? !TakesMask(planes) : !TakesSprite(planes)) continue;
    for (int x = cells.X; x < cells.X + cells.Width; ++x)
      for (int y = cells.Y; y < cells.Y + cells.Height; ++y)
        store.SetPixel(Frame, mask, x, y, std::uint8_t(!store.Pixel(Frame, mask, x, y)));
  }
}

TEST_F(AreaStepTest, AreaStepsUndoAndRedoToTheDocumentsBeforeAndAfter) {
  std::vector<TCellRect> rects = {TCellRect::WholePlane(), {0, 0, 1, 1}, {230, -5, 20, 250}, {-3, -3, 5, 2},
                                  {240, 0, 5, 5},          {7, 3, 1, 200}};
  std::mt19937 rng(6u);
  for (int i = 0; i < 6; ++i) rects.push_back(DrawRect(rng));
  for (const TCellRect& cells : rects)
    for (TRegionPlanes planes : {TRegionPlanes::Sprite, TRegionPlanes::Mask, TRegionPlanes::Both}) {
      SCOPED_TRACE(Name(cells) + (planes == TRegionPlanes::Both   ? " both"
                                  : planes == TRegionPlanes::Mask ? " mask"
                                                                  : " sprite"));
      Start(12, 24);
      InvertCells(Done->Store, cells, planes);
      int runs = 0;
      RoundTrip(MakeAreaStep("Step", Frame, cells, planes,
                             [&runs, cells, planes](TSpriteStore& store) {
                               ++runs;
                               InvertCells(store, cells, planes);
                             }),
                true);
      EXPECT_EQ(runs, 1) << "apply runs once, when the step is first done";
    }
}

// Floating pixels put down as the window does it: the step over PutDownCells.
TEST_F(AreaStepTest, PutDownOfFloatingPixelsAsAStep) {
  struct TRow {
    TCellRect Lifted;
    int X, Y;
    TRegionPlanes Planes;
    int Width, Height;
  };
  const TRow rows[] = {{{2, 3, 6, 5}, 4, 9, TRegionPlanes::Both, 12, 24},
                       {{0, 0, 12, 24}, -6, -20, TRegionPlanes::Sprite, 12, 24},
                       {{5, 5, 40, 40}, 200, 210, TRegionPlanes::Mask, 240, 240},
                       {{0, 0, 240, 240}, 1, 1, TRegionPlanes::Both, 240, 240},
                       {{10, 10, 4, 4}, 100, 100, TRegionPlanes::Both, 12, 24}};  // put down beyond the area
  for (const TRow& row : rows) {
    SCOPED_TRACE(Name(row.Lifted) + " to " + std::to_string(row.X) + "," + std::to_string(row.Y));
    Start(row.Width, row.Height);
    TFloating f = Lift(First->Store, Frame, row.Lifted, row.Planes, "Move selection");
    f.X = row.X;
    f.Y = row.Y;
    PutDown(Done->Store, Frame, f, row.Width, row.Height);
    RoundTrip(MakeAreaStep("Step", Frame, PutDownCells(f, row.Width, row.Height), f.Planes,
                           [f, w = row.Width, h = row.Height](TSpriteStore& store) { PutDown(store, Frame, f, w, h); }),
              true);
  }
}

// The step keeps its rectangle's planes packed: a few cells cost a few bytes, two random
// 240 x 240 planes before and after at most their 7,200 bit bytes each.
TEST_F(AreaStepTest, AreaStepsKeepOnlyTheirCellsPacked) {
  Start(12, 24);
  auto bytesOf = [&](TCellRect cells) {
    THistory history;
    history.Push(*Doc, MakeAreaStep("Step", Frame, cells, TRegionPlanes::Both,
                                    [cells](TSpriteStore& s) { InvertCells(s, cells, TRegionPlanes::Both); }));
    const std::size_t bytes = history.Bytes();
    history.Undo(*Doc);
    return bytes;
  };
  EXPECT_LT(bytesOf({3, 3, 4, 4}), 512u);
  const std::size_t whole = bytesOf(TCellRect::WholePlane());
  EXPECT_GT(whole, 4 * 7200u);
  EXPECT_LT(whole, 4 * 7200u + 1024u);
}

TEST_F(AreaStepTest, CropStepUndoesToTheDocumentBeforeAndRedoesTheCrop) {
  struct TRow {
    TByteMode Mode;
    bool Masked;
    TCellRect Rect;
  };
  const TRow rows[] = {{bm6BitReversed, true, {3, 4, 5, 6}},  {bmClassic8, false, {3, 4, 5, 6}},
                       {bmClassic8, true, {-4, 10, 100, 100}}, {bm6BitReversed, false, {1, 0, 11, 24}},
                       {bm6BitReversed, true, {11, 23, 1, 1}}};
  for (const TRow& row : rows) {
    SCOPED_TRACE(Name(row.Rect));
    Start(12, 24);
    for (TSpriteDocument* d : {First.get(), Doc.get(), Done.get()}) {
      d->Settings.Format.ByteMode = row.Mode;
      d->Settings.Format.Masked = row.Masked;
    }
    CropDocument(*Done, row.Rect);
    ASSERT_FALSE(SameDocument(*Done, *First));
    RoundTrip(MakeCropStep("Step", row.Rect), false);
  }
}

// A rectangle outside the sprite area crops nothing and says so.
TEST_F(AreaStepTest, CropStepOutsideTheAreaChangesNothing) {
  Start(12, 24);
  THistory history;
  const TDocumentChange change = history.Push(*Doc, MakeCropStep("Crop to selection", {12, 0, 5, 5}));
  EXPECT_TRUE(change.None());
  EXPECT_TRUE(SameDocument(*Doc, *First));
  history.Undo(*Doc);
  EXPECT_TRUE(SameDocument(*Doc, *First));
  EXPECT_LT(history.Bytes(), 512u);
}

}  // namespace
