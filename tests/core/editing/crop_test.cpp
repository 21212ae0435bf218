// Trim and Crop against plain loops over the cells: the bounds of what a frame shows within
// the sprite area, and every pixel of every frame up to the count moved by the rectangle's
// corner, with the width rounded up to whole bytes in both byte modes.

#include "editing/crop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/editing/random_clip.h"
#include "support/document_compare.h"
#include "support/random_fill.h"

namespace {

std::string Describe(const TDocumentSettings& s) {
  return std::to_string(s.Width) + "x" + std::to_string(s.Height) + ", " + std::to_string(s.FrameCount) +
         " frames, " + (s.Format.Masked ? "masked" : "unmasked") + ", " +
         (s.Format.ByteMode == bmClassic8 ? "8 bit" : "6 bit");
}

// The bounds written out: every cell of the area that shows something, frame by frame.
std::optional<TCellRect> ReferenceTrim(const TSpriteDocument& d) {
  int left = MaxSide, top = MaxSide, right = -1, bottom = -1;
  for (int f = 0; f < d.Settings.FrameCount; ++f)
    for (int x = 0; x < d.Settings.Width; ++x)
      for (int y = 0; y < d.Settings.Height; ++y)
        if (d.Store.Pixel(f, false, x, y) == 1 || (d.Settings.Format.Masked && d.Store.Pixel(f, true, x, y) == 0)) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
        }
  if (right < 0) return std::nullopt;
  return TCellRect{left, top, right - left + 1, bottom - top + 1};
}

class CropTest : public ::testing::Test {
 protected:
  // Frames 0 .. frames-1 with no pixel shown: sprite clear, mask set everywhere.
  void Blank(int frames) {
    Doc->Store.ClearAll();
    for (int f = 0; f < frames; ++f) Doc->Store.Plane(f, true) = Full();
  }
  static const TPlane& Full() {
    static const TPlane full = [] {
      TPlane p;
      for (auto& column : p) column.fill(1);
      return p;
    }();
    return full;
  }
  std::unique_ptr<TSpriteDocument> Doc = std::make_unique<TSpriteDocument>();
  std::unique_ptr<TSpriteDocument> Before = std::make_unique<TSpriteDocument>();
};

TEST_F(CropTest, TrimRectBoundsWhatTheFramesShowWithinTheArea) {
  std::mt19937 rng(8u);
  for (int i = 0; i < 40; ++i) {
    TDocumentSettings& s = Doc->Settings;
    s.Format.Masked = i % 2 == 0;
    s.Format.ByteMode = i % 3 ? bm6BitReversed : bmClassic8;
    s.Width = AlignedWidth(Draw(rng, 1, MaxSide), s.Format.ByteMode);
    s.Height = Draw(rng, 1, MaxSide);
    s.FrameCount = Draw(rng, 1, 4);
    s.CurrentFrame = 0;
    // Frames past the count show pixels too, and so does the hidden area: neither counts.
    Blank(s.FrameCount + 1);
    FillRandom(Doc->Store.Plane(s.FrameCount, false), rng);
    FillRandom(Doc->Store.Plane(s.FrameCount, true), rng);
    const int shown = i % 10 == 9 ? 0 : Draw(rng, 1, 6);  // a few, or none at all
    for (int k = 0; k < shown + 4; ++k) {
      const int f = Draw(rng, 0, s.FrameCount - 1);
      const bool mask = (rng() & 1) != 0;
      int x = Draw(rng, 0, s.Width - 1), y = Draw(rng, 0, s.Height - 1);
      if (k >= shown) {  // in the hidden area
        if (s.Width < MaxSide)
          x = Draw(rng, s.Width, MaxSide - 1);
        else if (s.Height < MaxSide)
          y = Draw(rng, s.Height, MaxSide - 1);
        else
          continue;
      }
      Doc->Store.SetPixel(f, mask, x, y, mask ? 0 : 1);
    }
    SCOPED_TRACE(Describe(s) + " case " + std::to_string(i));
    EXPECT_EQ(TrimRect(*Doc), ReferenceTrim(*Doc));
  }
}

TEST_F(CropTest, TrimRectOfEdgeDocuments) {
  TDocumentSettings& s = Doc->Settings;
  s = {};
  s.Width = 24;
  s.Height = 10;
  s.FrameCount = 3;
  // Nothing shown: a clear sprite under a full mask, or, unmasked, any mask at all.
  s.Format.Masked = true;
  Blank(3);
  EXPECT_EQ(TrimRect(*Doc), std::nullopt);
  s.Format.Masked = false;
  Doc->Store.ClearAll();
  EXPECT_EQ(TrimRect(*Doc), std::nullopt);
  // A masked sprite with a clear mask shows its whole area.
  s.Format.Masked = true;
  EXPECT_EQ(TrimRect(*Doc), (TCellRect{0, 0, 24, 10}));
  // One pixel in the last frame of the count, in a corner; a pixel just beyond each edge and in
  // the next frame adds nothing.
  Doc->Store.ClearAll();
  s.Format.Masked = false;
  Doc->Store.SetPixel(2, false, 23, 9, 1);
  Doc->Store.SetPixel(2, false, 24, 0, 1);
  Doc->Store.SetPixel(1, false, 0, 10, 1);
  Doc->Store.SetPixel(3, false, 0, 0, 1);
  EXPECT_EQ(TrimRect(*Doc), (TCellRect{23, 9, 1, 1}));
  // A random document fills its whole area, up to 240 x 240.
  FillRandom(Doc->Store, 4u, 3);
  s.Width = MaxSide;
  s.Height = MaxSide;
  EXPECT_EQ(TrimRect(*Doc), TCellRect::WholePlane());
}

TEST_F(CropTest, CropMovesEveryFrameUpToTheCountAndRoundsTheWidthUp) {
  struct TRow {
    TByteMode Mode;
    int Width, Height;
    TCellRect Rect;
  };
  std::vector<TRow> rows = {
      {bm6BitReversed, 24, 10, {0, 0, 1, 1}},     {bmClassic8, 24, 10, {0, 0, 1, 1}},
      {bm6BitReversed, 24, 10, {5, 3, 6, 7}},     {bm6BitReversed, 24, 10, {5, 3, 7, 7}},
      {bmClassic8, 24, 10, {5, 3, 9, 7}},         {bmClassic8, 24, 10, {20, 5, 10, 10}},  // cut at the area
      {bm6BitReversed, 240, 240, {0, 0, 240, 240}}, {bmClassic8, 240, 240, {1, 0, 239, 240}},
      {bm6BitReversed, 240, 240, {239, 239, 1, 1}}, {bmClassic8, 240, 240, {-5, -5, 10, 250}},
      {bmClassic8, 16, 16, {0, 15, 16, 1}},       {bm6BitReversed, 12, 24, {11, 0, 1, 24}},
  };
  std::mt19937 rng(21u);
  for (int i = 0; i < 12; ++i) {
    const TByteMode mode = i % 2 ? bmClassic8 : bm6BitReversed;
    rows.push_back({mode, AlignedWidth(Draw(rng, 1, MaxSide), mode), Draw(rng, 1, MaxSide), DrawRect(rng)});
  }
  for (const TRow& row : rows) {
    TDocumentSettings& s = Doc->Settings;
    s.Format = {row.Mode, doByColumns, row.Mode == bmClassic8, maDataByteFirst, 2};
    s.Width = row.Width;
    s.Height = row.Height;
    s.FrameCount = 3;
    s.CurrentFrame = 1;
    Doc->Store.ClearAll();
    FillRandom(Doc->Store, 30u, 5);  // frames 3 and 4 lie beyond the count
    CopyDocument(*Doc, *Before);
    SCOPED_TRACE(Describe(s) + ", crop to " + Name(row.Rect));

    CropDocument(*Doc, row.Rect);
    const int left = std::max(row.Rect.X, 0), top = std::max(row.Rect.Y, 0);
    const int right = std::min(row.Rect.X + row.Rect.Width, row.Width);
    const int bottom = std::min(row.Rect.Y + row.Rect.Height, row.Height);
    if (right <= left || bottom <= top) {
      EXPECT_TRUE(SameDocument(*Doc, *Before)) << "an empty cut changes nothing";
      continue;
    }
    const int b = row.Mode == bmClassic8 ? 8 : 6;
    TDocumentSettings want = Before->Settings;
    want.Width = ((right - left) + b - 1) / b * b;
    want.Height = bottom - top;
    EXPECT_EQ(s, want);
    EXPECT_EQ(want.Width % b, 0);
    EXPECT_GE(want.Width, right - left);
    EXPECT_LT(want.Width, right - left + b);
    for (int f = 0; f < MaxFrames; ++f)
      for (bool mask : {false, true}) {
        if (f >= 3) {
          ASSERT_TRUE(Doc->Store.Plane(f, mask) == Before->Store.Plane(f, mask)) << "frame " << f;
          continue;
        }
        for (int x = 0; x < MaxSide; ++x)
          for (int y = 0; y < MaxSide; ++y) {
            const int fx = x + left, fy = y + top;
            std::uint8_t expected = fx < MaxSide && fy < MaxSide ? Before->Store.Pixel(f, mask, fx, fy) : 0;
            // The columns the rounding adds are empty: nothing outside the rectangle shows.
            if (x >= right - left && x < want.Width && y < want.Height) expected = mask ? 1 : 0;
            ASSERT_EQ(Doc->Store.Pixel(f, mask, x, y), expected)
                << "frame " << f << (mask ? " mask " : " sprite ") << x << "," << y;
          }
      }
  }
}

// Trim then crop to its rectangle keeps what every frame shows and drops the empty border.
TEST_F(CropTest, CroppingToTheTrimRectKeepsWhatIsShown) {
  TDocumentSettings& s = Doc->Settings;
  s = {};
  s.Format.Masked = true;
  s.Width = 36;
  s.Height = 30;
  s.FrameCount = 2;
  Blank(2);
  Doc->Store.SetPixel(0, false, 13, 4, 1);
  Doc->Store.SetPixel(1, true, 20, 17, 0);
  const auto rect = TrimRect(*Doc);
  ASSERT_TRUE(rect.has_value());
  EXPECT_EQ(*rect, (TCellRect{13, 4, 8, 14}));
  CropDocument(*Doc, *rect);
  EXPECT_EQ(s.Width, 12);
  EXPECT_EQ(s.Height, 14);
  EXPECT_EQ(TrimRect(*Doc), (TCellRect{0, 0, 8, 14}));
  EXPECT_EQ(Doc->Store.Pixel(0, false, 0, 0), 1);
  EXPECT_EQ(Doc->Store.Pixel(1, true, 7, 13), 0);
}

}  // namespace
