#pragma once
// The ellipse tool: the outline of the ellipse inscribed in the box from the press to the
// release.

#include "editing/ellipse.h"
#include "tools/shape_tool.h"

class TEllipseTool : public TShapeTool {
 public:
  using TShapeTool::TShapeTool;

 protected:
  std::vector<TCell> Cells(TCell a, TCell b) const override { return EllipseCells(a, b, rkOutline); }
  const char* StepText() const override { return "Ellipse"; }
};
