#pragma once
// The cells of the ellipse tools: the ellipse inscribed in a box of cells.

#include <vector>

#include "editing/shapes.h"

// The ellipse inscribed in the box with opposite corners a and b, given in any order, each cell
// once: its outline (symmetric about both axes of the box, touching all four sides, one
// 8-connected ring with no gap at any size), or the outline and every cell inside it. A box one
// or two cells wide or high gives all its cells. Box sides up to 30000 cells.
std::vector<TCell> EllipseCells(TCell a, TCell b, TRectangleKind kind);
