#pragma once
// The animation as a step keeps it to give it back: nothing for an animation that uses
// nothing new (most documents), else a copy.

#include <cstddef>
#include <memory>

#include "document/animation.h"

class TAnimationSnapshot {
 public:
  static TAnimationSnapshot Of(const TAnimation& animation);
  // The animation kept, or the default one.
  TAnimation Animation() const;
  std::size_t Bytes() const;

 private:
  std::unique_ptr<TAnimation> FAnimation;
};
