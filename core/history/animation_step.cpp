#include "history/animation_step.h"

#include <algorithm>

namespace {

class TAnimationStep : public TEditStep {
 public:
  TAnimationStep(std::string text, TAnimation before, TAnimation after)
      : TEditStep(std::move(text)), FBefore(std::move(before)), FAfter(std::move(after)) {}

  void Redo(TSpriteDocument& document) override { document.Animation = FAfter; }
  void Undo(TSpriteDocument& document) override { document.Animation = FBefore; }

  TDocumentChange Change() const override {
    TDocumentChange change;
    change.Animation = true;
    return change;
  }

  std::size_t Bytes() const override {
    return sizeof *this + Text().capacity() + AnimationHeapBytes(FBefore) + AnimationHeapBytes(FAfter);
  }

 private:
  TAnimation FBefore;
  TAnimation FAfter;
};

TAnimationEdit Edit(const TAnimation& before, TAnimation after, std::string text) {
  TAnimationEdit edit;
  edit.Check = CheckTags(after.Tags);
  if (edit.Check == TTagCheck::Ok) edit.Step = MakeAnimationStep(std::move(text), before, std::move(after));
  return edit;
}

}  // namespace

std::unique_ptr<TEditStep> MakeAnimationStep(std::string text, TAnimation before, TAnimation after) {
  if (before == after) return nullptr;
  return std::make_unique<TAnimationStep>(std::move(text), std::move(before), std::move(after));
}

std::unique_ptr<TEditStep> MakeDurationStep(const TAnimation& animation, std::span<const int> frames,
                                            int milliseconds) {
  if (milliseconds < MinDuration || milliseconds > MaxDuration) return nullptr;
  if (!std::all_of(frames.begin(), frames.end(), ValidFrame)) return nullptr;
  TAnimation after = animation;
  for (const int f : frames) after.Durations[std::size_t(f)] = std::uint16_t(milliseconds);
  return MakeAnimationStep(frames.size() == 1 ? "Set frame duration" : "Set frame durations", animation,
                           std::move(after));
}

TAnimationEdit MakeAddTagStep(const TAnimation& animation, const TTag& tag) {
  TAnimation after = animation;
  after.Tags.push_back(tag);
  return Edit(animation, std::move(after), "Add tag");
}

TAnimationEdit MakeChangeTagStep(const TAnimation& animation, const std::string& name, const TTag& tag) {
  const auto it = std::find_if(animation.Tags.begin(), animation.Tags.end(), [&](const TTag& t) { return t.Name == name; });
  if (it == animation.Tags.end()) return {TTagCheck::BadName, nullptr};
  TAnimation after = animation;
  after.Tags[std::size_t(it - animation.Tags.begin())] = tag;
  return Edit(animation, std::move(after), "Change tag");
}

std::unique_ptr<TEditStep> MakeRemoveTagStep(const TAnimation& animation, const std::string& name) {
  TAnimation after = animation;
  std::erase_if(after.Tags, [&](const TTag& t) { return t.Name == name; });
  return MakeAnimationStep("Remove tag", animation, std::move(after));
}
