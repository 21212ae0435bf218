#include "history/frame_move_step.h"

#include <algorithm>

#include "editing/frame_exchange.h"
#include "history/animation_snapshot.h"

namespace {

class TFrameMoveStep : public TEditStep {
 public:
  TFrameMoveStep(int from, int to)
      : TEditStep(to < from ? "Move sprite to previous frame" : "Move sprite to next frame"), FFrom(from), FTo(to) {}

  void Redo(TSpriteDocument& document) override {
    ExchangeFrames(document.Store, FFrom, FTo);
    const TAnimation before = document.Animation;
    FAnimationBefore = TAnimationSnapshot::Of(before);
    document.Animation = AnimationAfterMove(before, std::max(FFrom, FTo) + 1, FFrom, FTo);
    document.Settings.CurrentFrame = FTo;
  }

  void Undo(TSpriteDocument& document) override {
    ExchangeFrames(document.Store, FFrom, FTo);
    document.Animation = FAnimationBefore.Animation();
    document.Settings.CurrentFrame = FFrom;
  }

  // Both planes of the two frames, their durations and the tags, and the current frame, which
  // follows the picture.
  TDocumentChange Change() const override {
    TDocumentChange change = TDocumentChange::Everything();
    change.FirstFrame = std::min(FFrom, FTo);
    change.LastFrame = std::max(FFrom, FTo);
    change.Settings = false;
    return change;
  }

  std::size_t Bytes() const override { return sizeof *this + Text().capacity() + FAnimationBefore.Bytes(); }

 private:
  int FFrom;
  int FTo;
  // A tag's span after the move does not tell where it was before (the other frame may have
  // joined it), so the animation before is kept.
  TAnimationSnapshot FAnimationBefore;
};

}  // namespace

std::unique_ptr<TEditStep> MakeFrameMoveStep(int from, int to) { return std::make_unique<TFrameMoveStep>(from, to); }
