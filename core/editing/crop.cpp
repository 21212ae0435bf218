#include "editing/crop.h"

#include <algorithm>
#include <cstring>

namespace {

// The sprite area of the settings, never past the plane.
TCellRect SpriteArea(const TDocumentSettings& s) {
  return {0, 0, std::clamp(s.Width, 0, MaxSide), std::clamp(s.Height, 0, MaxSide)};
}

int FramesOf(const TDocumentSettings& s) { return std::clamp(s.FrameCount, 0, MaxFrames); }

// Widens `bounds` by the rows of column x (0 .. height-1) that hold `value`.
void AddColumn(const TPlane& plane, int x, int height, std::uint8_t value, TCellRect& bounds) {
  const auto begin = plane[std::size_t(x)].begin(), end = begin + height;
  const auto first = std::find(begin, end, value);
  if (first == end) return;
  const auto last = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(first), value);
  const int top = int(first - begin), bottom = int(last.base() - begin);  // one past the last
  bounds = bounds.United({x, top, 1, bottom - top});
}

// Each column moves left by dx and up by dy; what comes in from beyond the plane is clear.
void MovePlane(TPlane& plane, int dx, int dy) {
  for (int x = 0; x < MaxSide; ++x) {
    auto& column = plane[std::size_t(x)];
    if (x + dx < MaxSide) {
      std::memmove(column.data(), plane[std::size_t(x + dx)].data() + dy, std::size_t(MaxSide - dy));
      std::memset(column.data() + (MaxSide - dy), 0, std::size_t(dy));
    } else {
      column.fill(0);
    }
  }
}

}  // namespace

std::optional<TCellRect> TrimRect(const TSpriteDocument& document) {
  const TDocumentSettings& s = document.Settings;
  const TCellRect area = SpriteArea(s);
  TCellRect bounds;
  for (int f = 0; f < FramesOf(s); ++f)
    for (int x = 0; x < area.Width; ++x) {
      AddColumn(document.Store.Plane(f, false), x, area.Height, 1, bounds);
      if (s.Format.Masked) AddColumn(document.Store.Plane(f, true), x, area.Height, 0, bounds);
    }
  if (bounds.Empty()) return std::nullopt;
  return bounds;
}

void CropDocument(TSpriteDocument& document, TCellRect rect) {
  TDocumentSettings& s = document.Settings;
  const TCellRect cells = rect.Intersected(SpriteArea(s));
  if (cells.Empty()) return;
  if (cells.X != 0 || cells.Y != 0)
    for (int f = 0; f < FramesOf(s); ++f)
      for (bool mask : {false, true}) MovePlane(document.Store.Plane(f, mask), cells.X, cells.Y);
  // 240 is whole bytes in both byte modes, so the width rounded up stays within the plane.
  const int b = BitsPerByte(s.Format.ByteMode);
  const int width = (cells.Width + b - 1) / b * b;
  for (int f = 0; f < FramesOf(s); ++f)
    for (bool mask : {false, true})
      for (int x = cells.Width; x < width; ++x)
        std::fill_n(document.Store.Plane(f, mask)[std::size_t(x)].begin(), cells.Height, std::uint8_t(mask ? 1 : 0));
  s.Width = width;
  s.Height = cells.Height;
}
