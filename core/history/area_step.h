#pragma once
// A change within a rectangle of one frame as one history step: the commands on a selection
// and the put-down of floating pixels. The step keeps the rectangle's pixels of the planes it
// takes as they were before and after (packed), so that `apply` runs once, when the step is
// first done.

#include <functional>
#include <memory>
#include <string>

#include "editing/floating.h"
#include "history/edit_step.h"

// `apply` changes nothing of frame `frame` outside `cells` of the planes `planes`, and nothing
// of other frames. Cells outside the 240 x 240 plane are left out. Undo and redo show `frame`.
// A frame outside 0 .. 127 gives a step that changes nothing and never runs `apply`.
std::unique_ptr<TEditStep> MakeAreaStep(std::string text, int frame, TCellRect cells, TRegionPlanes planes,
                                        std::function<void(TSpriteStore&)> apply);

// Crop to selection and Trim: CropDocument(document, rect) as one step; undo gives back the
// settings and frames 0 .. FrameCount-1 as they were, and keeps the frame shown (a crop moves
// no frame). A rectangle outside the sprite area gives a step that changes nothing.
std::unique_ptr<TEditStep> MakeCropStep(std::string text, TCellRect rect);
