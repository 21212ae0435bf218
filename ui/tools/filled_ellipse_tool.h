#pragma once
// The filled ellipse tool: every cell of the ellipse inscribed in the box from the press to the
// release.

#include "editing/ellipse.h"
#include "tools/shape_tool.h"

class TFilledEllipseTool : public TShapeTool {
 public:
  using TShapeTool::TShapeTool;

 protected:
  std::vector<TCell> Cells(TCell a, TCell b) const override { return EllipseCells(a, b, rkFilled); }
  const char* StepText() const override { return "Filled ellipse"; }
};
