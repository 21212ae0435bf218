#pragma once
// Moving the current frame's picture to a neighbouring frame: both planes of the two frames
// exchanged, with their durations, and the tags following the pictures (AnimationAfterMove).
// The exchange of pixels is its own inverse; the step keeps the animation before it.

#include <memory>

#include "history/edit_step.h"

// `from` is the current frame; `to` = from - 1 or from + 1, and the current frame follows
// the picture there. Undo moves it back and shows `from` again.
std::unique_ptr<TEditStep> MakeFrameMoveStep(int from, int to);
