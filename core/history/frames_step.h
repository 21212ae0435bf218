#pragma once
// One command on several frames as one history step: its step for each frame, done in turn and
// undone in the reverse order; undo shows the frame shown before.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/edit_step.h"

// Steps made beforehand (null ones are left out): the frame shown stays the one shown when the
// step was first done. Null when no step is left.
std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps);

// Steps made one after the other when the step is first done, each from the document as the
// steps before it left it (a maker may choose the current frame its command works on, and may
// give null: nothing to do); the frame shown afterwards is the one the last step left. Null for
// no makers.
using TStepMaker = std::function<std::unique_ptr<TEditStep>(TSpriteDocument& document)>;
std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<TStepMaker> makers);
