#include "editing/clip_transforms.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t Area(const TClip& clip) { return std::size_t(clip.Width) * std::size_t(clip.Height); }

// A clip whose planes fill its rectangle; any other is taken as no clip at all.
bool WellFormed(const TClip& clip) {
  return clip.Width > 0 && clip.Height > 0 && clip.Pixels.size() == Area(clip) &&
         (clip.MaskPixels.empty() || clip.MaskPixels.size() == Area(clip));
}

// Each plane of `clip` through `plane(from, to)` into a clip of `width` x `height`.
template <class TPlaneMap>
TClip MapPlanes(const TClip& clip, int width, int height, TPlaneMap plane) {
  if (!WellFormed(clip)) return {};
  TClip out = ClearClip(width, height);
  plane(clip.Pixels, out.Pixels);
  if (HasMask(clip)) {
    out.MaskPixels.resize(out.Pixels.size());
    plane(clip.MaskPixels, out.MaskPixels);
  }
  return out;
}

int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

}  // namespace

TClip TurnClip(const TClip& clip, bool halfTurn) {
  const std::size_t w = std::size_t(clip.Width), h = std::size_t(clip.Height);
  if (halfTurn)
    // Column-wise, (x, y) at x*H + y goes to (W-1-x)*H + H-1-y: the pixels in reverse order.
    return MapPlanes(clip, clip.Width, clip.Height, [](const auto& from, auto& to) {
      std::reverse_copy(from.begin(), from.end(), to.begin());
    });
  // Row H-1-x' of the clip, left to right, is column x' of the turned one (W pixels high).
  return MapPlanes(clip, clip.Height, clip.Width, [w, h](const auto& from, auto& to) {
    for (std::size_t tx = 0; tx < h; ++tx)
      for (std::size_t ty = 0; ty < w; ++ty) to[tx * w + ty] = from[ty * h + (h - 1 - tx)];
  });
}

TClip FlipClip(const TClip& clip, bool leftRight) {
  const std::size_t w = std::size_t(clip.Width), h = std::size_t(clip.Height);
  return MapPlanes(clip, clip.Width, clip.Height, [leftRight, w, h](const auto& from, auto& to) {
    for (std::size_t x = 0; x < w; ++x) {
      const auto column = from.begin() + std::ptrdiff_t(x * h);
      if (leftRight)
        std::copy_n(column, h, to.begin() + std::ptrdiff_t((w - 1 - x) * h));
      else
        std::reverse_copy(column, column + std::ptrdiff_t(h), to.begin() + std::ptrdiff_t(x * h));
    }
  });
}

TClip InvertClip(const TClip& clip) {
  return MapPlanes(clip, clip.Width, clip.Height, [](const auto& from, auto& to) {
    std::transform(from.begin(), from.end(), to.begin(), [](std::uint8_t p) { return std::uint8_t(p == 0); });
  });
}

TClip CutClip(const TClip& clip, TCellRect rect) {
  const TCellRect cells = rect.Intersected({0, 0, clip.Width, clip.Height});
  if (cells.Empty()) return {};
  const std::size_t h = std::size_t(clip.Height), ch = std::size_t(cells.Height);
  return MapPlanes(clip, cells.Width, cells.Height, [&](const auto& from, auto& to) {
    for (int x = 0; x < cells.Width; ++x)
      std::copy_n(from.begin() + std::ptrdiff_t(std::size_t(cells.X + x) * h + std::size_t(cells.Y)), ch,
                  to.begin() + std::ptrdiff_t(std::size_t(x) * ch));
  });
}

TCellRect TurnedRect(TCellRect rect, bool halfTurn) {
  if (halfTurn) return rect;
  return {rect.X + FloorHalf(rect.Width - rect.Height), rect.Y + FloorHalf(rect.Height - rect.Width), rect.Height,
          rect.Width};
}
