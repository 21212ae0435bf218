#pragma once
// Crop and Trim: the sprite area becomes a rectangle of it, moved to the top left.

#include <optional>

#include "document/cell_rect.h"
#include "document/sprite_document.h"

// The smallest rectangle within the sprite area that holds every set sprite pixel and (for a
// masked sprite) every clear mask pixel of frames 0 .. FrameCount-1; none when no such pixel
// is there.
std::optional<TCellRect> TrimRect(const TSpriteDocument& document);

// The document cropped to `rect` (cut to the sprite area first; nothing for an empty cut): in
// every frame 0 .. FrameCount-1, both planes move left by rect.X and up by rect.Y (what moves
// in at the right and bottom of the 240 x 240 plane is clear; what moves out at the left and
// top is gone), the width becomes rect.Width rounded up to whole bytes of the byte mode and the
// height rect.Height. The columns the rounding adds are empty (sprite clear, mask set), so that
// nothing outside the rectangle shows. Frames beyond FrameCount, the format and the current
// frame are kept.
void CropDocument(TSpriteDocument& document, TCellRect rect);
