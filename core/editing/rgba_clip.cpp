#include "editing/rgba_clip.h"

#include <algorithm>
#include <cstring>

namespace {

// Alpha 128 or more.
bool Opaque(const std::uint8_t* px) { return px[3] >= 128; }

// Luma above 127.5, in thousandths so that it stays in integers.
bool Light(const std::uint8_t* px) { return 299u * px[0] + 587u * px[1] + 114u * px[2] > 127'500u; }

constexpr std::uint8_t Ink[4] = {255, 255, 255, 255};
constexpr std::uint8_t Paper[4] = {0, 0, 0, 255};
constexpr std::uint8_t Transparent[4] = {0, 0, 0, 0};

}  // namespace

TClip ClipFromRgba(const std::uint8_t* rgba, int width, int height, std::size_t stride, bool masked) {
  if (rgba == nullptr || width < 1 || width > MaxSide || height < 1 || height > MaxSide ||
      stride < 4 * std::size_t(width))
    return {};
  TClip clip = ClearClip(width, height);
  if (masked) clip.MaskPixels.resize(clip.Pixels.size());
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + std::size_t(y) * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* px = row + 4 * std::size_t(x);
      const std::size_t at = std::size_t(x) * std::size_t(height) + std::size_t(y);
      clip.Pixels[at] = std::uint8_t(Opaque(px) && Light(px));
      if (masked) clip.MaskPixels[at] = std::uint8_t(!Opaque(px));
    }
  }
  return clip;
}

std::vector<std::uint8_t> ClipToRgba(const TClip& clip) {
  const std::size_t w = std::size_t(std::max(clip.Width, 0)), h = std::size_t(std::max(clip.Height, 0));
  if (clip.Pixels.size() != w * h || (HasMask(clip) && clip.MaskPixels.size() != w * h)) return {};
  std::vector<std::uint8_t> rgba(4 * w * h);
  for (std::size_t x = 0; x < w; ++x)
    for (std::size_t y = 0; y < h; ++y) {
      const std::size_t at = x * h + y;
      const std::uint8_t* colour = HasMask(clip) && clip.MaskPixels[at] ? Transparent : clip.Pixels[at] ? Ink : Paper;
      std::memcpy(&rgba[4 * (y * w + x)], colour, 4);
    }
  return rgba;
}
