#pragma once
// The select tool: a drag from the cell pressed to the cell released selects the rectangle
// between them, both included, in either pane; a click without a drag takes the selection away
// (or selects the one cell when nothing was selected). A drag from inside the selection lifts
// its pixels and moves them cell by cell; a press outside floating pixels puts them down first.

#include "tools/tool.h"

class TSelectTool : public TTool {
 public:
  using TTool::TTool;
  void Press(const TToolStroke& stroke, TCell cell) override;
  void Move(TCell pointer) override;
  void Release(TCell pointer) override;
  void Cancel() override { FGesture = TGesture::None; }
  bool Busy() const override { return FGesture != TGesture::None; }

 private:
  enum class TGesture { None, Selecting, Moving };
  TGesture FGesture = TGesture::None;
  TCell FStart;         // Selecting: the cell pressed; Moving: the cell grabbed
  TCell FEnd;           // Selecting: the far corner
  TCell FOrigin;        // Moving: where the floating pixels lay at the press
  bool FMoved = false;  // the pointer left the cell pressed
  bool FHadSelection = false;
};
