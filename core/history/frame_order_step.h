#pragma once
// Frames put in another order (thumbnails dragged in the frame strip): a permutation of the
// frames in use. The pictures move, both planes, with their durations, and the tags follow
// them; the frames beyond the count stay where they are; the current frame follows its
// picture. The step keeps the permutation and the animation before it.

#include <memory>
#include <vector>

#include "history/edit_step.h"

// `order[i]` is the frame whose picture goes to frame i, for i in 0 .. order.size()-1: each
// of 0 .. order.size()-1 once. Null for anything else, or for the order the frames have.
std::unique_ptr<TEditStep> MakeFrameOrderStep(std::vector<int> order);

// The order that takes the frames `moved` (any order, each below `count`) out of 0 .. count-1
// and puts them, in rising order, before frame `before` (count: at the end); the frames not
// moved keep their order.
std::vector<int> OrderMovingFrames(int count, std::vector<int> moved, int before);
