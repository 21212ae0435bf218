// Floating pixels lifted, moved and put down, against the plain rule written out cell by cell:
// a cell under the floating rectangle shows its pixel, else a cell of the hole shows the hole's
// value, else the frame's own; putting down writes what is shown within the sprite area only,
// in the planes taken only, in the one frame only.

#include "editing/floating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/editing/random_clip.h"
#include "support/random_fill.h"

namespace {

constexpr int Frame = 2;
constexpr int Frames = 4;  // frames 0 .. 3 hold random pixels, the others stay clear

const TRegionPlanes AllPlanes[] = {TRegionPlanes::Sprite, TRegionPlanes::Mask, TRegionPlanes::Both};

const char* PlanesName(TRegionPlanes p) {
  return p == TRegionPlanes::Sprite ? "sprite" : p == TRegionPlanes::Mask ? "mask" : "both";
}

bool Inside(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The rule, written out without the helpers of TFloating.
std::uint8_t Expected(const TSpriteStore& before, const TFloating& f, bool mask, int x, int y) {
  const bool takes = f.Planes == TRegionPlanes::Both || (f.Planes == TRegionPlanes::Mask) == mask;
  if (!takes) return before.Pixel(Frame, mask, x, y);
  if (Inside(x, y, f.X, f.Y, f.Pixels.Width, f.Pixels.Height)) {
    const auto& pixels = mask && f.Planes == TRegionPlanes::Both ? f.Pixels.MaskPixels : f.Pixels.Pixels;
    return pixels[std::size_t((x - f.X) * f.Pixels.Height + (y - f.Y))];
  }
  if (Inside(x, y, f.From.X, f.From.Y, f.From.Width, f.From.Height)) return mask ? 1 : 0;
  return before.Pixel(Frame, mask, x, y);
}

struct TFloatCase {
  TCellRect Lifted;  // what Lift takes
  int X, Y;          // where it is moved to
  bool Pasted;       // random pixels of the lifted size with no hole, as a paste makes them
  int Width, Height; // the sprite area
};

std::vector<TFloatCase> FloatCases() {
  std::vector<TFloatCase> cases = {
      {TCellRect::WholePlane(), 0, 0, false, 240, 240},      // put down where it was
      {TCellRect::WholePlane(), -5, -7, false, 240, 240},    // the whole plane moved up and left
      {TCellRect::WholePlane(), 3, 200, false, 12, 24},      // over the hidden area
      {{10, 10, 1, 1}, 11, 10, false, 12, 24},               // one pixel one cell right
      {{10, 10, 1, 1}, -1, -1, false, 12, 24},               // one pixel off the plane
      {{0, 0, 1, 240}, 239, 0, false, 240, 240},             // a column to the right edge
      {{0, 239, 240, 1}, 0, 0, false, 240, 240},             // a row to the top
      {{-20, -20, 30, 30}, -20, -20, false, 30, 30},         // across the top-left corner
      {{230, 230, 30, 30}, 250, 250, false, 240, 240},       // across the bottom-right, moved off
      {{300, 5, 10, 10}, 5, 5, false, 240, 240},             // nothing lifted
      {{4, 4, 8, 8}, -3, 2, true, 12, 24},                   // pasted, partly off the plane
      {{4, 4, 8, 8}, 4, 20, false, 300, -5},                 // a sprite area beyond the plane's sides
  };
  std::mt19937 rng(2024u);
  const int sides[] = {1, 6, 12, 100, 240};
  for (int i = 0; i < 60; ++i) {
    TFloatCase c;
    c.Lifted = DrawRect(rng);
    c.X = Draw(rng, -c.Lifted.Width - 5, MaxSide + 5);
    c.Y = Draw(rng, -c.Lifted.Height - 5, MaxSide + 5);
    c.Pasted = i % 4 == 3;
    c.Width = i % 2 ? sides[Draw(rng, 0, 4)] : Draw(rng, 1, MaxSide);
    c.Height = i % 3 ? sides[Draw(rng, 0, 4)] : Draw(rng, 1, MaxSide);
    cases.push_back(c);
  }
  return cases;
}

class FloatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillRandom(*Before, 41u, Frames);
    FillRandom(*Store, 41u, Frames);
  }
  void RestoreFrame() {
    for (bool mask : {false, true}) Store->Plane(Frame, mask) = Before->Plane(Frame, mask);
  }
  std::unique_ptr<TSpriteStore> Before = std::make_unique<TSpriteStore>();
  std::unique_ptr<TSpriteStore> Store = std::make_unique<TSpriteStore>();
};

TEST_F(FloatingTest, LiftTakesTheCellsCutAtThePlaneAndLeavesAHoleThere) {
  std::mt19937 rng(7u);
  std::vector<TCellRect> rects = {TCellRect::WholePlane(), {0, 0, 1, 1}, {239, 239, 5, 5}, {-4, 3, 5, 1},
                                  {5, -10, 1, 300},        {240, 0, 3, 3}, {0, -1, 240, 1}, {3, 3, 0, 4}};
  for (int i = 0; i < 30; ++i) rects.push_back(DrawRect(rng));
  for (const TCellRect& rect : rects)
    for (TRegionPlanes planes : AllPlanes) {
      SCOPED_TRACE(Name(rect) + " " + PlanesName(planes));
      const TFloating f = Lift(*Store, Frame, rect, planes, "Move selection");
      // The cut written out: the cells of the rectangle within 0 .. 239.
      const int left = std::max(rect.X, 0), top = std::max(rect.Y, 0);
      const int right = std::min(rect.X + rect.Width, MaxSide), bottom = std::min(rect.Y + rect.Height, MaxSide);
      const bool any = right > left && bottom > top;
      EXPECT_EQ(f.Text, "Move selection");
      EXPECT_EQ(f.Planes, planes);
      ASSERT_EQ(f.Pixels.Width, any ? right - left : 0);
      ASSERT_EQ(f.Pixels.Height, any ? bottom - top : 0);
      EXPECT_EQ(HasMask(f.Pixels), any && planes == TRegionPlanes::Both);
      if (!any) {
        EXPECT_TRUE(f.From.Empty());
        continue;
      }
      EXPECT_EQ(f.From, (TCellRect{left, top, right - left, bottom - top}));
      EXPECT_EQ(f.Cells(), f.From);
      for (bool mask : {false, true}) {
        if (planes != TRegionPlanes::Both && (planes == TRegionPlanes::Mask) != mask) continue;
        for (int i = 0; i < f.Pixels.Width; ++i)
          for (int j = 0; j < f.Pixels.Height; ++j)
            ASSERT_EQ(f.Pixel(mask, i, j), Store->Pixel(Frame, mask, left + i, top + j))
                << mask << " " << i << "," << j;
      }
    }
}

TEST_F(FloatingTest, PutDownAndShownPixelFollowTheRuleCellByCell) {
  std::mt19937 rng(99u);
  for (const TFloatCase& c : FloatCases())
    for (TRegionPlanes planes : AllPlanes) {
      SCOPED_TRACE(Name(c.Lifted) + " to " + std::to_string(c.X) + "," + std::to_string(c.Y) +
                   (c.Pasted ? " pasted" : "") + " " + PlanesName(planes) + " in " + std::to_string(c.Width) + "x" +
                   std::to_string(c.Height));
      TFloating f = Lift(*Store, Frame, c.Lifted, planes, "Move selection");
      if (c.Pasted) {
        f.Pixels = RandomClip(c.Lifted.Width, c.Lifted.Height, planes == TRegionPlanes::Both, rng);
        f.From = {};
      }
      f.X = c.X;
      f.Y = c.Y;
      const int areaWidth = std::clamp(c.Width, 0, MaxSide), areaHeight = std::clamp(c.Height, 0, MaxSide);
      const TCellRect cells = PutDownCells(f, c.Width, c.Height);
      if (!cells.Empty()) {
        EXPECT_GE(cells.X, 0);
        EXPECT_GE(cells.Y, 0);
        EXPECT_LE(cells.X + cells.Width, areaWidth);
        EXPECT_LE(cells.Y + cells.Height, areaHeight);
      }

      for (bool mask : {false, true})
        for (int x = 0; x < MaxSide; ++x)
          for (int y = 0; y < MaxSide; ++y)
            ASSERT_EQ(ShownPixel(*Store, Frame, f, mask, x, y), Expected(*Before, f, mask, x, y))
                << "shown " << (mask ? "mask " : "sprite ") << x << "," << y;

      PutDown(*Store, Frame, f, c.Width, c.Height);
      for (bool mask : {false, true})
        for (int x = 0; x < MaxSide; ++x)
          for (int y = 0; y < MaxSide; ++y) {
            const bool inArea = x < areaWidth && y < areaHeight;
            const std::uint8_t want = inArea ? Expected(*Before, f, mask, x, y) : Before->Pixel(Frame, mask, x, y);
            ASSERT_EQ(Store->Pixel(Frame, mask, x, y), want)
                << "put down " << (mask ? "mask " : "sprite ") << x << "," << y;
            if (want != Before->Pixel(Frame, mask, x, y)) {
              ASSERT_TRUE(cells.Contains(x, y)) << "PutDownCells misses " << x << "," << y;
            }
          }
      for (int frame = 0; frame < Frames; ++frame)
        for (bool mask : {false, true})
          if (frame != Frame) {
            ASSERT_TRUE(Store->Plane(frame, mask) == Before->Plane(frame, mask)) << frame;
          }
      RestoreFrame();
    }
  // The frames nothing filled stay clear.
  const TPlane clear{};
  for (int frame = Frames; frame < MaxFrames; ++frame)
    for (bool mask : {false, true}) EXPECT_TRUE(Store->Plane(frame, mask) == clear) << frame;
}

// A frame outside the store lifts nothing and takes no put-down; floating pixels that do not
// fill their rectangle put down only their hole; the store holds no cell outside the plane.
TEST_F(FloatingTest, BadFramesMalformedPixelsAndCellsOffThePlane) {
  for (int bad : {-1, MaxFrames}) {
    const TFloating f = Lift(*Store, bad, {2, 2, 5, 5}, TRegionPlanes::Both, "Move selection");
    EXPECT_EQ(f.Pixels, TClip{});
    EXPECT_TRUE(f.From.Empty());
    const TFloating whole = Lift(*Store, 0, {2, 2, 5, 5}, TRegionPlanes::Both, "Move selection");
    PutDown(*Store, bad, whole, 240, 240);
    EXPECT_EQ(ShownPixel(*Store, bad, whole, false, 100, 100), 0);
    EXPECT_EQ(ShownPixel(*Store, bad, whole, true, 100, 100), 1);
    EXPECT_EQ(ShownPixel(*Store, bad, whole, false, 2, 2), whole.Pixel(false, 0, 0));
  }
  for (int frame = 0; frame < Frames; ++frame)
    for (bool mask : {false, true}) EXPECT_TRUE(Store->Plane(frame, mask) == Before->Plane(frame, mask));

  TFloating f = Lift(*Store, Frame, {10, 10, 4, 4}, TRegionPlanes::Both, "Move selection");
  f.X = 20;
  f.Pixels.MaskPixels.pop_back();  // the mask no longer fills the rectangle
  PutDown(*Store, Frame, f, 240, 240);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 20; ++y) {
      const bool hole = Inside(x, y, 10, 10, 4, 4), moved = Inside(x, y, 20, 10, 4, 4);
      EXPECT_EQ(Store->Pixel(Frame, false, x, y),
                moved ? Before->Pixel(Frame, false, x - 10, y) : hole ? 0 : Before->Pixel(Frame, false, x, y));
      EXPECT_EQ(Store->Pixel(Frame, true, x, y), hole ? 1 : Before->Pixel(Frame, true, x, y));
      EXPECT_EQ(ShownPixel(*Store, Frame, f, true, x, y), Store->Pixel(Frame, true, x, y));
    }

  f = Lift(*Store, Frame, {0, 0, 3, 3}, TRegionPlanes::Sprite, "Move selection");
  f.X = -2;
  EXPECT_EQ(ShownPixel(*Store, Frame, f, false, -1, 1), f.Pixel(false, 1, 1));
  EXPECT_EQ(ShownPixel(*Store, Frame, f, false, -3, 1), 0);
  EXPECT_EQ(ShownPixel(*Store, Frame, f, true, 240, 0), 1);
}

// Column by column, a 240 x 240 lift of both planes and its put-down stay far below a
// millisecond; a loaded machine or a sanitizer build still keeps the mean under it.
TEST_F(FloatingTest, AWholePlaneLiftAndPutDownTakeUnderAMillisecond) {
  constexpr int Rounds = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Rounds; ++i) {
    TFloating f = Lift(*Store, Frame, TCellRect::WholePlane(), TRegionPlanes::Both, "Move selection");
    f.X = i % 3 - 1;
    f.Y = i % 5 - 2;
    PutDown(*Store, Frame, f, MaxSide, MaxSide);
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took.count() / Rounds, 1.0);
}

}  // namespace
