#pragma once
// The whole-plane commands of the Edit menu as history steps, on one plane of one frame:
// paste, merge, clear, invert, the standard mask, shift, flip, rotate and the clipboard paste.
// Undo shows the frame the step changed.

#include <memory>
#include <string>

#include "editing/clip.h"
#include "history/edit_step.h"

enum class TPlaneCommand {
  Paste,          // a clip (the copy buffer) written from the top-left corner
  Merge,          // a clip's set pixels set
  Clear,
  Invert,
  StandardMask,   // always on the mask plane
  ShiftUp,
  ShiftLeft,
  ShiftRight,
  ShiftDown,
  FlipTopBottom,  // top and bottom exchanged (the menus call it horizontal)
  FlipLeftRight,  // left and right exchanged (the menus call it vertical)
  Rotate90,
  Rotate180,
  ClipboardPaste,  // a clip of an accepted clipboard text, written as Paste writes
};

// The step's name in the Edit menu: "Invert sprite", "Shift mask left", "Rotate sprite 90°".
std::string PlaneStepText(TPlaneCommand command, bool mask);

// A step for the current frame of `document`, with the sprite size it has now. Paste, Merge
// and ClipboardPaste write `clip` (its first plane), which the step keeps packed, so that redo
// writes the same whatever the copy buffer or the clipboard hold by then; the other commands
// take no clip.
std::unique_ptr<TEditStep> MakePlaneStep(const TSpriteDocument& document, TPlaneCommand command, bool mask,
                                         const TClip& clip = {});
// The same for frame `frame` (0 .. 127) instead of the current one; null for another frame.
std::unique_ptr<TEditStep> MakePlaneStepOn(const TSpriteDocument& document, int frame, TPlaneCommand command,
                                           bool mask, const TClip& clip = {});
