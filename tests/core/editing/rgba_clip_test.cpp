// Clips from and to RGBA pictures: Import image's rule for which pixels are set (opaque and
// lighter than mid-grey, transparent for the mask), and the round trip through a picture.

#include "editing/rgba_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/editing/random_clip.h"

namespace {

using TColour = std::array<std::uint8_t, 4>;

// The colours on either side of each bound: alpha 127 / 128, luma 127.5 exactly and just above.
struct TColourRow {
  TColour Colour;
  bool Set, Transparent;
};
const TColourRow ColourRows[] = {
    {{255, 255, 255, 255}, true, false}, {{0, 0, 0, 255}, false, false},     {{255, 255, 255, 127}, false, true},
    {{255, 255, 255, 128}, true, false}, {{0, 0, 0, 0}, false, true},         {{128, 128, 128, 255}, true, false},
    {{127, 127, 127, 255}, false, false}, {{0, 204, 68, 255}, false, false},  // luma exactly 127.5
    {{0, 204, 69, 255}, true, false},    {{0, 255, 0, 200}, true, false},     {{255, 0, 0, 255}, false, false},
    {{0, 218, 0, 255}, true, false},     {{0, 217, 0, 255}, false, false},    {{255, 0, 255, 255}, false, false},
};

TEST(RgbaClip, EachPixelReadAsImportImageReadsIt) {
  // One picture of all the colours in a row, with a stride longer than the row whose padding
  // would be read as a set pixel.
  const int width = int(std::size(ColourRows));
  const std::size_t stride = 4 * std::size_t(width) + 12;
  for (int height : {1, 3}) {
    std::vector<std::uint8_t> picture(stride * std::size_t(height), 255);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        std::copy_n(ColourRows[x].Colour.begin(), 4,
                    picture.begin() + std::ptrdiff_t(std::size_t(y) * stride + 4 * std::size_t(x)));
    for (bool masked : {false, true}) {
      const TClip clip = ClipFromRgba(picture.data(), width, height, stride, masked);
      ASSERT_EQ(clip.Width, width);
      ASSERT_EQ(clip.Height, height);
      ASSERT_EQ(HasMask(clip), masked);
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
          const TColour& c = ColourRows[x].Colour;
          SCOPED_TRACE(std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]) + "," +
                       std::to_string(c[3]) + (masked ? " masked" : ""));
          EXPECT_EQ(clip.Pixels[std::size_t(x * height + y)], ColourRows[x].Set);
          if (masked) {
            EXPECT_EQ(clip.MaskPixels[std::size_t(x * height + y)], ColourRows[x].Transparent);
          }
        }
    }
  }
}

TEST(RgbaClip, APictureOfAClipReadsBackAsTheClip) {
  std::mt19937 rng(77u);
  const int sizes[][2] = {{1, 1}, {240, 240}, {1, 240}, {240, 1}, {13, 7}};
  for (const auto& size : sizes)
    for (bool withMask : {false, true}) {
      SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]) + (withMask ? " with mask" : ""));
      TClip clip = RandomClip(size[0], size[1], withMask, rng);
      // Where the mask lets the background through the picture is transparent: a sprite pixel
      // there has no colour to keep, so the clips of the round trip have none.
      for (std::size_t i = 0; i < clip.MaskPixels.size(); ++i)
        if (clip.MaskPixels[i]) clip.Pixels[i] = 0;
      const std::vector<std::uint8_t> picture = ClipToRgba(clip);
      ASSERT_EQ(picture.size(), 4 * std::size_t(size[0]) * std::size_t(size[1]));
      // Row by row, four bytes a pixel: white, black, or transparent black.
      for (int y = 0; y < clip.Height; ++y)
        for (int x = 0; x < clip.Width; ++x) {
          const std::size_t at = std::size_t(x * clip.Height + y);
          const std::uint8_t* px = &picture[4 * (std::size_t(y) * std::size_t(clip.Width) + std::size_t(x))];
          const bool transparent = withMask && clip.MaskPixels[at];
          const std::uint8_t grey = clip.Pixels[at] ? 255 : 0;
          ASSERT_EQ(TColour({px[0], px[1], px[2], px[3]}),
                    transparent ? TColour({0, 0, 0, 0}) : TColour({grey, grey, grey, 255}))
              << x << "," << y;
        }
      EXPECT_EQ(ClipFromRgba(picture.data(), clip.Width, clip.Height, 4 * std::size_t(clip.Width), withMask), clip);
    }
}

TEST(RgbaClip, ASetSpritePixelUnderASetMaskIsTransparent) {
  TClip clip = ClearClip(2, 1);
  clip.Pixels = {1, 1};
  clip.MaskPixels = {1, 0};
  EXPECT_EQ(ClipToRgba(clip), (std::vector<std::uint8_t>{0, 0, 0, 0, 255, 255, 255, 255}));
}

// Sizes past the bounds, a short stride, no picture, or a clip that its pixels do not fill
// give nothing.
TEST(RgbaClip, BadSizesGiveNothing) {
  const std::vector<std::uint8_t> picture(4 * 241 * 2, 255);
  EXPECT_EQ(ClipFromRgba(picture.data(), 0, 1, 4, false), TClip{});
  EXPECT_EQ(ClipFromRgba(picture.data(), 1, 0, 4, false), TClip{});
  EXPECT_EQ(ClipFromRgba(picture.data(), 241, 1, 4 * 241, true), TClip{});
  EXPECT_EQ(ClipFromRgba(picture.data(), 1, 241, 4, true), TClip{});
  EXPECT_EQ(ClipFromRgba(picture.data(), 2, 2, 7, false), TClip{});
  EXPECT_EQ(ClipFromRgba(nullptr, 2, 2, 8, false), TClip{});
  EXPECT_EQ(ClipFromRgba(picture.data(), 240, 2, 4 * 240, false).Width, 240);
  EXPECT_TRUE(ClipToRgba(TClip{}).empty());
  TClip shortClip = ClearClip(3, 3);
  shortClip.Pixels.pop_back();
  EXPECT_TRUE(ClipToRgba(shortClip).empty());
}

}  // namespace
