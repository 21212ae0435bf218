#pragma once
// Floating pixels: a rectangle of a frame lifted out of it (or pasted into it) that moves over
// the frame until it is put down. While it floats the frame itself is unchanged; the canvas
// shows the frame as it would be put down. The hole it leaves is cleared: sprite pixels clear,
// mask pixels set, so that the background shows there.

#include <cstdint>
#include <string>

#include "document/cell_rect.h"
#include "editing/clip.h"

// The planes a region command or floating pixels take.
enum class TRegionPlanes { Sprite, Mask, Both };

// The value the cells of a hole get: clear in the sprite, set in the mask.
constexpr std::uint8_t HoleValue(bool mask) { return mask ? 1 : 0; }

inline bool TakesSprite(TRegionPlanes planes) { return planes != TRegionPlanes::Mask; }
inline bool TakesMask(TRegionPlanes planes) { return planes != TRegionPlanes::Sprite; }

struct TFloating {
  // Both: the sprite in Pixels and the mask in MaskPixels (a clip of both planes). Sprite or
  // Mask: that plane's pixels in Pixels, MaskPixels empty.
  TClip Pixels;
  TRegionPlanes Planes = TRegionPlanes::Both;
  // The cells it was lifted from, which become the hole; empty for pasted pixels (no hole).
  TCellRect From;
  // Where its top-left pixel lies now; anywhere, inside the plane or not.
  int X = 0;
  int Y = 0;
  // The name of the step that puts it down: "Move selection", "Paste image".
  std::string Text;

  TCellRect Cells() const { return {X, Y, Pixels.Width, Pixels.Height}; }
  // Pixel (x, y) of the floating rectangle (0 <= x < Width, 0 <= y < Height) in plane `mask`;
  // only for a plane it takes.
  std::uint8_t Pixel(bool mask, int x, int y) const;
  friend bool operator==(const TFloating&, const TFloating&) = default;
};

// The pixels of `rect` (cut at the plane's edges) of the planes `planes` of `frame`, floating
// where they were, From the same cells. The frame is not changed. Nothing taken from a frame
// outside 0 .. 127 or a rectangle wholly outside the plane: no pixels and no hole.
TFloating Lift(const TSpriteStore& store, int frame, TCellRect rect, TRegionPlanes planes, std::string text);

// What putting it down may change: the hole and the floating rectangle, within the sprite area
// (columns 0 .. width-1, rows 0 .. height-1).
TCellRect PutDownCells(const TFloating& floating, int width, int height);

// Puts the floating pixels down in the planes they take: the hole (within the sprite area)
// gets HoleValue, then each floating pixel that lies inside the sprite area replaces the pixel
// under it. Nothing outside the sprite area changes; nothing for a frame outside 0 .. 127.
// A plane whose floating pixels do not fill the rectangle gets only the hole.
void PutDown(TSpriteStore& store, int frame, const TFloating& floating, int width, int height);

// The plane value a cell of the canvas shows while `floating` floats over the frame: the
// floating pixel where the rectangle lies, else HoleValue in the hole, else the frame's own.
// Planes it does not take show the frame's own pixels. A cell the store does not hold (outside
// the plane, or a frame outside 0 .. 127) shows HoleValue where no floating pixel lies.
std::uint8_t ShownPixel(const TSpriteStore& store, int frame, const TFloating& floating, bool mask, int x, int y);
