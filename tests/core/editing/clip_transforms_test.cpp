// Clips turned, flipped, inverted and cut, against each pixel's formula on random clips of
// every shape (one pixel, one row, one column, the whole plane), with and without a mask.

#include "editing/clip_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/random_clip.h"

namespace {

std::uint8_t At(const TClip& clip, bool mask, int x, int y) {
  return (mask ? clip.MaskPixels : clip.Pixels)[std::size_t(x * clip.Height + y)];
}

std::vector<TClip> Clips() {
  std::mt19937 rng(13u);
  const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {2, 3}, {240, 240}, {240, 1}, {17, 240}, {5, 5}};
  std::vector<TClip> clips;
  for (bool withMask : {false, true}) {
    for (const auto& s : sizes) clips.push_back(RandomClip(s[0], s[1], withMask, rng));
    for (int i = 0; i < 4; ++i) clips.push_back(RandomClip(DrawSide(rng), DrawSide(rng), withMask, rng));
  }
  return clips;
}

struct TTransform {
  const char* Name;
  std::function<TClip(const TClip&)> Apply;
  bool Swaps;  // a W x H clip becomes H x W
  // Where pixel (x, y) of a W x H clip goes, or (for Invert) nowhere else.
  std::function<std::pair<int, int>(int x, int y, int w, int h)> To;
  bool Inverts;
};

TEST(ClipTransforms, EachPixelGoesWhereItsFormulaSays) {
  const TTransform transforms[] = {
      {"quarter turn", [](const TClip& c) { return TurnClip(c, false); }, true,
       [](int x, int y, int, int h) { return std::pair(h - 1 - y, x); }, false},
      {"half turn", [](const TClip& c) { return TurnClip(c, true); }, false,
       [](int x, int y, int w, int h) { return std::pair(w - 1 - x, h - 1 - y); }, false},
      {"flip left-right", [](const TClip& c) { return FlipClip(c, true); }, false,
       [](int x, int y, int w, int) { return std::pair(w - 1 - x, y); }, false},
      {"flip top-bottom", [](const TClip& c) { return FlipClip(c, false); }, false,
       [](int x, int y, int, int h) { return std::pair(x, h - 1 - y); }, false},
      {"invert", InvertClip, false, [](int x, int y, int, int) { return std::pair(x, y); }, true},
  };
  for (const TClip& clip : Clips())
    for (const TTransform& t : transforms) {
      SCOPED_TRACE(std::string(t.Name) + " of " + std::to_string(clip.Width) + "x" + std::to_string(clip.Height) +
                   (HasMask(clip) ? " with mask" : ""));
      const TClip out = t.Apply(clip);
      ASSERT_EQ(out.Width, t.Swaps ? clip.Height : clip.Width);
      ASSERT_EQ(out.Height, t.Swaps ? clip.Width : clip.Height);
      ASSERT_EQ(out.Pixels.size(), clip.Pixels.size());
      ASSERT_EQ(out.MaskPixels.size(), clip.MaskPixels.size());
      for (bool mask : {false, true}) {
        if (mask && !HasMask(clip)) continue;
        for (int x = 0; x < clip.Width; ++x)
          for (int y = 0; y < clip.Height; ++y) {
            const auto [tx, ty] = t.To(x, y, clip.Width, clip.Height);
            const std::uint8_t want = t.Inverts ? std::uint8_t(!At(clip, mask, x, y)) : At(clip, mask, x, y);
            ASSERT_EQ(At(out, mask, tx, ty), want) << (mask ? "mask " : "sprite ") << x << "," << y;
          }
      }
    }
}

TEST(ClipTransforms, CutKeepsThePixelsOfTheRectangleWithinTheClip) {
  std::mt19937 rng(5u);
  for (const TClip& clip : Clips()) {
    std::vector<TCellRect> rects = {{0, 0, clip.Width, clip.Height}, {-3, -3, 4, 4}, {clip.Width - 1, 0, 9, 1},
                                    {0, clip.Height, 5, 5},          {2, 1, 0, 3}};
    for (int i = 0; i < 6; ++i)
      rects.push_back({Draw(rng, -10, clip.Width), Draw(rng, -10, clip.Height), DrawSide(rng), DrawSide(rng)});
    for (const TCellRect& rect : rects) {
      SCOPED_TRACE(Name(rect) + " of " + std::to_string(clip.Width) + "x" + std::to_string(clip.Height) +
                   (HasMask(clip) ? " with mask" : ""));
      const int left = std::max(rect.X, 0), top = std::max(rect.Y, 0);
      const int right = std::min(rect.X + rect.Width, clip.Width), bottom = std::min(rect.Y + rect.Height, clip.Height);
      const TClip cut = CutClip(clip, rect);
      if (right <= left || bottom <= top) {
        EXPECT_EQ(cut, TClip{});
        continue;
      }
      ASSERT_EQ(cut.Width, right - left);
      ASSERT_EQ(cut.Height, bottom - top);
      ASSERT_EQ(HasMask(cut), HasMask(clip));
      ASSERT_EQ(cut.Pixels.size(), std::size_t(cut.Width * cut.Height));
      for (bool mask : {false, true}) {
        if (mask && !HasMask(clip)) continue;
        for (int x = 0; x < cut.Width; ++x)
          for (int y = 0; y < cut.Height; ++y) ASSERT_EQ(At(cut, mask, x, y), At(clip, mask, left + x, top + y));
      }
    }
  }
}

// A clip whose planes do not fill its rectangle is no clip: nothing comes of it.
TEST(ClipTransforms, MalformedClipsGiveNothing) {
  TClip shortClip = ClearClip(4, 3);
  shortClip.Pixels.pop_back();
  TClip shortMask = ClearClip(4, 3);
  shortMask.MaskPixels.assign(5, 1);
  for (const TClip& bad : {shortClip, shortMask, TClip{}}) {
    EXPECT_EQ(TurnClip(bad, false), TClip{});
    EXPECT_EQ(TurnClip(bad, true), TClip{});
    EXPECT_EQ(FlipClip(bad, true), TClip{});
    EXPECT_EQ(InvertClip(bad), TClip{});
    EXPECT_EQ(CutClip(bad, {0, 0, 2, 2}), TClip{});
  }
}

// A quarter turn keeps the centre, or moves it left or up by half a cell where the turned
// rectangle cannot share it; a half turn keeps the rectangle.
TEST(ClipTransforms, TurnedRectKeepsTheCentreRoundedDown) {
  struct TRow {
    TCellRect From, To;
  };
  const TRow rows[] = {{{10, 20, 4, 2}, {11, 19, 2, 4}}, {{10, 20, 3, 2}, {10, 19, 2, 3}},
                       {{10, 20, 2, 3}, {9, 20, 3, 2}},  {{5, 5, 7, 7}, {5, 5, 7, 7}},
                       {{0, 0, 1, 240}, {-120, 119, 240, 1}}, {{-7, -3, 6, 1}, {-5, -6, 1, 6}}};
  for (const TRow& row : rows) {
    EXPECT_EQ(TurnedRect(row.From, false), row.To) << Name(row.From);
    EXPECT_EQ(TurnedRect(row.From, true), row.From) << Name(row.From);
  }
  std::mt19937 rng(3u);
  for (int i = 0; i < 200; ++i) {
    const TCellRect r = DrawRect(rng), t = TurnedRect(r, false);
    SCOPED_TRACE(Name(r));
    EXPECT_EQ(t.Width, r.Height);
    EXPECT_EQ(t.Height, r.Width);
    // Twice the centre, in half cells: the same, or one half cell less.
    const int dx = (2 * r.X + r.Width) - (2 * t.X + t.Width), dy = (2 * r.Y + r.Height) - (2 * t.Y + t.Height);
    EXPECT_TRUE(dx == 0 || dx == 1) << dx;
    EXPECT_TRUE(dy == 0 || dy == 1) << dy;
  }
}

}  // namespace
