#include "history/frame_order_step.h"

#include <algorithm>
#include <numeric>

#include "history/animation_snapshot.h"

namespace {

bool IsPermutation(const std::vector<int>& order) {
  if (order.empty() || order.size() > std::size_t(MaxFrames)) return false;
  std::vector<bool> seen(order.size(), false);
  for (int f : order) {
    if (f < 0 || f >= int(order.size()) || seen[std::size_t(f)]) return false;
    seen[std::size_t(f)] = true;
  }
  return true;
}

// Frame i gets the picture frame order[i] had.
void Arrange(TSpriteStore& store, const std::vector<int>& order) {
  std::vector<TPlane> sprites(order.size()), masks(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sprites[i] = store.Plane(order[i], false);
    masks[i] = store.Plane(order[i], true);
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    store.Plane(int(i), false) = sprites[i];
    store.Plane(int(i), true) = masks[i];
  }
}

class TFrameOrderStep : public TEditStep {
 public:
  explicit TFrameOrderStep(std::vector<int> order) : TEditStep("Move frames"), FOrder(std::move(order)) {
    FInverse.resize(FOrder.size());
    for (std::size_t i = 0; i < FOrder.size(); ++i) FInverse[std::size_t(FOrder[i])] = int(i);
  }

  // The durations move with their frames and the tags follow their pictures; the spans after
  // a reorder cannot be worked back, so the animation before is kept.
  void Redo(TSpriteDocument& document) override {
    if (!FKept) {
      FBefore = TAnimationSnapshot::Of(document.Animation);
      FKept = true;
    }
    Arrange(document.Store, FOrder);
    document.Animation = AnimationAfterReorder(document.Animation, FOrder);
    Follow(document, FInverse);
  }

  void Undo(TSpriteDocument& document) override {
    Arrange(document.Store, FInverse);
    document.Animation = FBefore.Animation();
    Follow(document, FOrder);
  }

  // Both planes of the frames that moved, and the current frame, which follows its picture.
  TDocumentChange Change() const override {
    TDocumentChange change = TDocumentChange::Everything();
    int first = int(FOrder.size()), last = -1;
    for (std::size_t i = 0; i < FOrder.size(); ++i)
      if (FOrder[i] != int(i)) {
        first = std::min(first, int(i));
        last = std::max(last, int(i));
      }
    change.FirstFrame = first;
    change.LastFrame = last;
    change.Settings = false;
    return change;
  }

  std::size_t Bytes() const override {
    return sizeof *this + Text().capacity() + (FOrder.capacity() + FInverse.capacity()) * sizeof(int) +
           FBefore.Bytes();
  }

 private:
  // The current frame goes where its picture went: `to[f]` is the new place of frame f.
  static void Follow(TSpriteDocument& document, const std::vector<int>& to) {
    int& current = document.Settings.CurrentFrame;
    if (current >= 0 && current < int(to.size())) current = to[std::size_t(current)];
  }

  std::vector<int> FOrder;
  std::vector<int> FInverse;
  TAnimationSnapshot FBefore;
  bool FKept = false;
};

}  // namespace

std::unique_ptr<TEditStep> MakeFrameOrderStep(std::vector<int> order) {
  if (!IsPermutation(order)) return nullptr;
  std::vector<int> same(order.size());
  std::iota(same.begin(), same.end(), 0);
  if (order == same) return nullptr;
  return std::make_unique<TFrameOrderStep>(std::move(order));
}

std::vector<int> OrderMovingFrames(int count, std::vector<int> moved, int before) {
  std::sort(moved.begin(), moved.end());
  moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
  std::erase_if(moved, [count](int f) { return f < 0 || f >= count; });
  std::vector<int> rest;
  for (int f = 0; f < count; ++f)
    if (!std::binary_search(moved.begin(), moved.end(), f)) rest.push_back(f);
  const auto at = std::lower_bound(rest.begin(), rest.end(), before);
  std::vector<int> order(rest.begin(), at);
  order.insert(order.end(), moved.begin(), moved.end());
  order.insert(order.end(), at, rest.end());
  return order;
}
