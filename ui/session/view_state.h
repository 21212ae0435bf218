#pragma once
// What the window shows of the document besides the document itself: the zoom, the grid, the
// onion skin, the mirrors and the drawing tool. None of it is saved with the document.

#include "editing/shapes.h"
#include "tools/draw_tool.h"

struct TGrid {
  bool Shown = false;
  int X = 6;  // cells between grid lines, 2 .. 16
  int Y = 6;
  friend bool operator==(const TGrid&, const TGrid&) = default;
};

struct TViewState {
  int Zoom = 12;  // screen pixels per cell: one of ZoomLevels, or between them after Fit
  TGrid Grid;
  bool OnionSkin = false;
  TMirrorMode Mirror = mmNone;
  TDrawTool Tool = dtPencil;
};

// Which part of the view state changed.
enum class TViewAspect { Zoom, Grid, OnionSkin, Mirror, Tool };
