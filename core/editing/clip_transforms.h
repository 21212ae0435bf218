#pragma once
// Clips turned, flipped, inverted and cut: the region commands work on the pixels of a
// selection as a clip. Each keeps the clip's planes (a clip with a mask turns both).

#include "document/cell_rect.h"
#include "editing/clip.h"

// A quarter turn clockwise (a W x H clip becomes H x W: pixel (x, y) goes to (H-1-y, x)), or a
// half turn (pixel (x, y) goes to (W-1-x, H-1-y)).
TClip TurnClip(const TClip& clip, bool halfTurn);
// leftRight: pixel (x, y) goes to (W-1-x, y); otherwise to (x, H-1-y).
TClip FlipClip(const TClip& clip, bool leftRight);
// Every pixel of every plane of the clip the other way.
TClip InvertClip(const TClip& clip);
// The clip's pixels within `rect` (in the clip's own coordinates), cut at the clip's edges.
TClip CutClip(const TClip& clip, TCellRect rect);

// Where a rectangle lies after a quarter turn about its centre: H x W with the same centre,
// the left and top edge rounded down where the centre falls between cells (a 4 x 2 rectangle
// at (X, Y) becomes 2 x 4 at (X+1, Y-1); 3 x 2 at (X, Y) becomes 2 x 3 at (X, Y-1)... floor of
// (W-H)/2 and (H-W)/2 added). A half turn keeps it.
TCellRect TurnedRect(TCellRect rect, bool halfTurn);
