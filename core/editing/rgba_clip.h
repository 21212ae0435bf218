#pragma once
// Clips to and from 8-bit RGBA pictures (R, G, B, A bytes a pixel, rows top to bottom), for
// images through the system clipboard.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editing/clip.h"

// A pixel is set in the sprite when it is opaque (alpha 128 or more) and light (luma
// 0.299 R + 0.587 G + 0.114 B above 127.5), as Import image reads it. `masked`: the clip gets a
// mask, set where the pixel is transparent (alpha below 128). `width` and `height` at least 1
// and at most 240 each (the caller cuts a larger picture first); `stride` bytes a row, at least
// 4 * width.
TClip ClipFromRgba(const std::uint8_t* rgba, int width, int height, std::size_t stride, bool masked);

// The picture of a clip, Width x Height, 4 * Width bytes a row: a set sprite pixel white, a
// clear one black, both opaque; where a clip with a mask has the mask set, transparent black.
// A one-plane clip is drawn as a sprite without a mask.
std::vector<std::uint8_t> ClipToRgba(const TClip& clip);
