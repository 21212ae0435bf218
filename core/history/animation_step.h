#pragma once
// Changes of how the frames play as history steps: the durations of some frames, a tag added,
// changed or removed. Each step keeps the animation before and after it whole (a few hundred
// bytes) and touches no pixel and no setting.

#include <memory>
#include <span>
#include <string>

#include "history/edit_step.h"

// Redo puts `after` in place, undo `before`. Null when the two are the same.
std::unique_ptr<TEditStep> MakeAnimationStep(std::string text, TAnimation before, TAnimation after);

// A step built from a user's request, or why it was refused. Step is null when the request was
// refused (Check says why) or would change nothing (Check is Ok).
struct TAnimationEdit {
  TTagCheck Check = TTagCheck::Ok;
  std::unique_ptr<TEditStep> Step;
};

// "Set frame duration": every frame of `frames` (0-based, each within 0 .. 127) to
// `milliseconds` (1 .. 65535). Null for a frame or a duration out of range, or when every
// frame has that duration already.
std::unique_ptr<TEditStep> MakeDurationStep(const TAnimation& animation, std::span<const int> frames,
                                            int milliseconds);

// "Add tag": `tag` after the others.
TAnimationEdit MakeAddTagStep(const TAnimation& animation, const TTag& tag);
// "Change tag": the tag named `name` becomes `tag` (a new name included), keeping its place.
// A missing tag is refused as BadName.
TAnimationEdit MakeChangeTagStep(const TAnimation& animation, const std::string& name, const TTag& tag);
// "Remove tag": the tag named `name`; null when there is none.
std::unique_ptr<TEditStep> MakeRemoveTagStep(const TAnimation& animation, const std::string& name);
