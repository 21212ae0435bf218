#pragma once
// One command on several frames as one history step: its step for each frame, done in turn and
// undone in the reverse order. The frame shown stays the one shown when the step was first done.

#include <memory>
#include <string>
#include <vector>

#include "history/edit_step.h"

// Null steps are left out; null when none is left.
std::unique_ptr<TEditStep> MakeFramesStep(std::string text, std::vector<std::unique_ptr<TEditStep>> steps);
