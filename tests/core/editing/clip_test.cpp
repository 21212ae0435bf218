// Clips taken from and written to planes, against the plain per-pixel rule: pixel (i, j) of a
// clip is cell (X + i, Y + j) of the plane, and what lies outside the 240 x 240 plane is left out.

#include "editing/clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/editing/random_clip.h"
#include "support/random_fill.h"

namespace {

struct TPlace {
  int X, Y;
};

// Rectangles inside the plane, across each edge, beyond it and empty.
const TCellRect Rects[] = {{0, 0, MaxSide, MaxSide}, {5, 7, 3, 4},  {230, 235, 20, 20}, {-3, -2, 5, 5},
                           {0, 239, 240, 1},         {239, 0, 1, 240}, {240, 0, 4, 4},   {10, 10, 0, 5}};

// Where a clip goes: the corner, inside, across the far and near edges, and off the plane.
const TPlace Places[] = {{0, 0}, {100, 50}, {237, 1}, {-2, -3}, {239, 239}, {240, 0}, {0, -30}};

// The rectangle cut at the plane's edges, written out without TCellRect.
TCellRect Cut(const TCellRect& r) {
  const int left = std::max(r.X, 0), top = std::max(r.Y, 0);
  const int right = std::min(r.X + r.Width, MaxSide), bottom = std::min(r.Y + r.Height, MaxSide);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

TEST(Clip, TakeHoldsTheCellsOfTheRectangleCutAtThePlane) {
  auto store = std::make_unique<TSpriteStore>();
  FillRandom(*store, 31u, 4);
  for (const TCellRect& rect : Rects)
    for (bool mask : {false, true}) {
      SCOPED_TRACE(Name(rect) + (mask ? " mask" : " sprite"));
      const TCellRect cut = Cut(rect);
      const TClip clip = TakeClip(*store, 2, mask, rect);
      ASSERT_EQ(clip.Width, cut.Width);
      ASSERT_EQ(clip.Height, cut.Height);
      ASSERT_EQ(clip.Pixels.size(), std::size_t(cut.Width * cut.Height));
      EXPECT_FALSE(HasMask(clip));
      for (int i = 0; i < cut.Width; ++i)
        for (int j = 0; j < cut.Height; ++j)
          ASSERT_EQ(clip.Pixels[std::size_t(i * cut.Height + j)], store->Pixel(2, mask, cut.X + i, cut.Y + j));

      const TClip both = TakeFrameClip(*store, 2, rect);
      EXPECT_EQ(both.Pixels, TakeClip(*store, 2, false, rect).Pixels);
      EXPECT_EQ(both.MaskPixels, TakeClip(*store, 2, true, rect).Pixels);
    }
}

TEST(Clip, WriteAndMergePutEachPixelAtItsCellAndLeaveTheRest) {
  auto store = std::make_unique<TSpriteStore>();
  auto before = std::make_unique<TSpriteStore>();
  const TClip clip = RandomClip(7, 5, true, 9u);
  for (const TPlace& at : Places)
    for (int kind = 0; kind < 3; ++kind) {  // write one plane, merge one plane, write the frame
      SCOPED_TRACE(std::to_string(at.X) + "," + std::to_string(at.Y) + " kind " + std::to_string(kind));
      FillRandom(*store, 5u, 3);
      FillRandom(*before, 5u, 3);
      if (kind == 0) WriteClip(*store, 1, true, clip, at.X, at.Y);
      if (kind == 1) MergeClip(*store, 1, true, clip, at.X, at.Y);
      if (kind == 2) WriteFrameClip(*store, 1, clip, at.X, at.Y);
      EXPECT_EQ(ClipCells(clip, at.X, at.Y), Cut({at.X, at.Y, clip.Width, clip.Height}));
      for (int f = 0; f < 3; ++f)
        for (bool mask : {false, true})
          for (int x = 0; x < MaxSide; ++x)
            for (int y = 0; y < MaxSide; ++y) {
              const int i = x - at.X, j = y - at.Y;
              const bool inClip = f == 1 && i >= 0 && i < clip.Width && j >= 0 && j < clip.Height;
              std::uint8_t want = before->Pixel(f, mask, x, y);
              if (inClip && (mask || kind == 2)) {
                // A frame write puts the first plane on the sprite and the clip's mask on the mask.
                const auto& pixels = kind == 2 && mask ? clip.MaskPixels : clip.Pixels;
                const std::uint8_t p = pixels[std::size_t(i * clip.Height + j)];
                want = kind == 1 ? std::uint8_t(want | p) : p;
              }
              ASSERT_EQ(store->Pixel(f, mask, x, y), want) << f << (mask ? " mask " : " sprite ") << x << "," << y;
            }
    }
}

TEST(Clip, TakenThenWrittenElsewhereCarriesTheCells) {
  auto store = std::make_unique<TSpriteStore>();
  FillRandom(*store, 12u, 2);
  const TClip clip = TakeFrameClip(*store, 0, {20, 30, 40, 50});
  WriteFrameClip(*store, 1, clip, 20, 30);
  EXPECT_EQ(TakeFrameClip(*store, 1, {20, 30, 40, 50}), clip);
  WriteFrameClip(*store, 1, TakeFrameClip(*store, 0, TCellRect::WholePlane()));
  for (bool mask : {false, true}) EXPECT_TRUE(store->Plane(1, mask) == store->Plane(0, mask));
}

// A frame outside the store gives an empty clip and takes none; a clip whose pixels do not
// match its size writes nothing.
TEST(Clip, BadFramesAndMalformedClipsChangeNothing) {
  auto store = std::make_unique<TSpriteStore>();
  FillRandom(*store, 3u, 1);
  const TPlane sprite = store->Plane(0, false);
  const TPlane mask = store->Plane(0, true);
  for (int bad : {-1, 128}) {
    EXPECT_EQ(TakeClip(*store, bad, false, TCellRect::WholePlane()), TClip{});
    EXPECT_EQ(TakeFrameClip(*store, bad, TCellRect::WholePlane()), TClip{});
    WriteClip(*store, bad, false, ClearClip(MaxSide, MaxSide));
    WriteFrameClip(*store, bad, ClearClip(MaxSide, MaxSide));
    MergeClip(*store, bad, true, RandomClip(MaxSide, MaxSide, false, 1u));
  }
  TClip shortClip = ClearClip(10, 10);
  shortClip.Pixels.pop_back();
  WriteClip(*store, 0, false, shortClip);
  TClip shortMask = ClearClip(10, 10);
  shortMask.MaskPixels.assign(5, 0);
  WriteFrameClip(*store, 0, shortMask);
  EXPECT_TRUE(store->Plane(0, true) == mask);
  // The sprite of that clip is whole and is written; restore it to compare the rest.
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) {
      EXPECT_EQ(store->Pixel(0, false, x, y), 0);
      store->SetPixel(0, false, x, y, sprite[x][y]);
    }
  EXPECT_TRUE(store->Plane(0, false) == sprite);
}

}  // namespace
