#include "editing/floating.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// The pixels of plane `mask` of the floating rectangle, column by column; null for a plane it
// does not take, or pixels that do not fill its rectangle.
const std::uint8_t* FloatingPlane(const TFloating& floating, bool mask) {
  if (mask ? !TakesMask(floating.Planes) : !TakesSprite(floating.Planes)) return nullptr;
  const std::vector<std::uint8_t>& pixels =
      floating.Planes == TRegionPlanes::Both && mask ? floating.Pixels.MaskPixels : floating.Pixels.Pixels;
  const TClip& clip = floating.Pixels;
  if (clip.Width <= 0 || clip.Height <= 0 || pixels.size() != std::size_t(clip.Width) * std::size_t(clip.Height))
    return nullptr;
  return pixels.data();
}

// Columns 0 .. width-1 and rows 0 .. height-1, never past the plane.
TCellRect SpriteArea(int width, int height) {
  return {0, 0, std::clamp(width, 0, MaxSide), std::clamp(height, 0, MaxSide)};
}

}  // namespace

std::uint8_t TFloating::Pixel(bool mask, int x, int y) const {
  const std::vector<std::uint8_t>& pixels = Planes == TRegionPlanes::Both && mask ? Pixels.MaskPixels : Pixels.Pixels;
  return pixels[std::size_t(x) * std::size_t(Pixels.Height) + std::size_t(y)];
}

TFloating Lift(const TSpriteStore& store, int frame, TCellRect rect, TRegionPlanes planes, std::string text) {
  const TCellRect cells = rect.Intersected(TCellRect::WholePlane());
  TFloating floating;
  switch (planes) {
    case TRegionPlanes::Sprite: floating.Pixels = TakeClip(store, frame, false, cells); break;
    case TRegionPlanes::Mask: floating.Pixels = TakeClip(store, frame, true, cells); break;
    case TRegionPlanes::Both: floating.Pixels = TakeFrameClip(store, frame, cells); break;
  }
  floating.Planes = planes;
  floating.X = cells.X;
  floating.Y = cells.Y;
  // No pixels taken (an empty cut, a frame outside the store): no hole either.
  floating.From = floating.Cells().Empty() ? TCellRect{} : cells;
  floating.Text = std::move(text);
  return floating;
}

TCellRect PutDownCells(const TFloating& floating, int width, int height) {
  const TCellRect area = SpriteArea(width, height);
  return floating.From.Intersected(area).United(floating.Cells().Intersected(area));
}

// Column by column: the hole's part of each column set with one memset, then the floating
// rectangle's part copied over it with one memcpy.
void PutDown(TSpriteStore& store, int frame, const TFloating& floating, int width, int height) {
  if (!ValidFrame(frame)) return;
  const TCellRect area = SpriteArea(width, height);
  const TCellRect hole = floating.From.Intersected(area);
  const TCellRect target = floating.Cells().Intersected(area);
  for (bool mask : {false, true}) {
    if (mask ? !TakesMask(floating.Planes) : !TakesSprite(floating.Planes)) continue;
    TPlane& plane = store.Plane(frame, mask);
    for (int x = hole.X; x < hole.X + hole.Width; ++x)
      std::memset(plane[std::size_t(x)].data() + hole.Y, HoleValue(mask), std::size_t(hole.Height));
    const std::uint8_t* pixels = FloatingPlane(floating, mask);
    if (pixels == nullptr || target.Empty()) continue;
    const std::size_t height = std::size_t(floating.Pixels.Height);
    for (int x = target.X; x < target.X + target.Width; ++x) {
      const std::uint8_t* from = pixels + std::size_t(x - floating.X) * height + std::size_t(target.Y - floating.Y);
      std::memcpy(plane[std::size_t(x)].data() + target.Y, from, std::size_t(target.Height));
    }
  }
}

std::uint8_t ShownPixel(const TSpriteStore& store, int frame, const TFloating& floating, bool mask, int x, int y) {
  if (const std::uint8_t* pixels = FloatingPlane(floating, mask)) {
    if (floating.Cells().Contains(x, y))
      return pixels[std::size_t(x - floating.X) * std::size_t(floating.Pixels.Height) + std::size_t(y - floating.Y)];
  }
  const bool taken = mask ? TakesMask(floating.Planes) : TakesSprite(floating.Planes);
  if (taken && floating.From.Contains(x, y)) return HoleValue(mask);
  // The store holds nothing beyond its frames and its plane.
  if (!ValidFrame(frame) || !TCellRect::WholePlane().Contains(x, y)) return HoleValue(mask);
  return store.Pixel(frame, mask, x, y);
}
