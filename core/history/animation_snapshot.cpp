#include "history/animation_snapshot.h"

TAnimationSnapshot TAnimationSnapshot::Of(const TAnimation& animation) {
  TAnimationSnapshot snapshot;
  if (!animation.UsesNothingNew()) snapshot.FAnimation = std::make_unique<TAnimation>(animation);
  return snapshot;
}

TAnimation TAnimationSnapshot::Animation() const { return FAnimation ? *FAnimation : TAnimation{}; }

std::size_t TAnimationSnapshot::Bytes() const {
  return FAnimation ? sizeof(TAnimation) + AnimationHeapBytes(*FAnimation) : 0;
}
