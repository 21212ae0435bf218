#include "history/area_step.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editing/crop.h"
#include "history/clip_snapshot.h"
#include "history/frame_snapshot.h"

namespace {

// Keeps the cells of the planes taken before and after the first redo, packed; `apply` runs
// only then and is let go afterwards with whatever it holds.
class TAreaStep : public TEditStep {
 public:
  TAreaStep(std::string text, int frame, TCellRect cells, TRegionPlanes planes,
            std::function<void(TSpriteStore&)> apply)
      : TEditStep(std::move(text)),
        FFrame(frame),
        FCells(cells.Intersected(TCellRect::WholePlane())),
        FPlanes(planes),
        FApply(std::move(apply)) {}

  void Redo(TSpriteDocument& document) override {
    if (!ValidFrame(FFrame)) return;
    document.Settings.CurrentFrame = FFrame;
    if (FApply) {
      FBefore = TClipSnapshot(Take(document.Store));
      FApply(document.Store);
      FApply = nullptr;
      FAfter = TClipSnapshot(Take(document.Store));
      return;
    }
    Write(document.Store, FAfter.Clip());
  }

  void Undo(TSpriteDocument& document) override {
    if (!ValidFrame(FFrame)) return;
    document.Settings.CurrentFrame = FFrame;
    Write(document.Store, FBefore.Clip());
  }

  TDocumentChange Change() const override {
    if (!ValidFrame(FFrame)) return {};
    TDocumentChange change;
    if (TakesSprite(FPlanes)) change |= TDocumentChange::Pixels(FFrame, false, FCells);
    if (TakesMask(FPlanes)) change |= TDocumentChange::Pixels(FFrame, true, FCells);
    return change;
  }

  std::size_t Bytes() const override { return sizeof *this + Text().capacity() + FBefore.Bytes() + FAfter.Bytes(); }

 private:
  TClip Take(const TSpriteStore& store) const {
    if (FPlanes == TRegionPlanes::Both) return TakeFrameClip(store, FFrame, FCells);
    return TakeClip(store, FFrame, FPlanes == TRegionPlanes::Mask, FCells);
  }

  void Write(TSpriteStore& store, const TClip& clip) const {
    if (FPlanes == TRegionPlanes::Both)
      WriteFrameClip(store, FFrame, clip, FCells.X, FCells.Y);
    else
      WriteClip(store, FFrame, FPlanes == TRegionPlanes::Mask, clip, FCells.X, FCells.Y);
  }

  int FFrame;
  TCellRect FCells;  // cut to the plane
  TRegionPlanes FPlanes;
  std::function<void(TSpriteStore&)> FApply;  // until the step is first done
  TClipSnapshot FBefore;
  TClipSnapshot FAfter;
};

// Keeps the settings and frames 0 .. FrameCount-1 as they were before the first redo; every
// redo crops again, which gives the same document because the history redoes a step only on
// the document it was done on. Frames beyond the count are never touched.
class TCropStep : public TEditStep {
 public:
  TCropStep(std::string text, TCellRect rect) : TEditStep(std::move(text)), FRect(rect) {}

  void Redo(TSpriteDocument& document) override {
    if (!FKept) {
      FBefore = document.Settings;
      const TDocumentSettings& s = document.Settings;
      FCrops = !FRect.Intersected({0, 0, std::clamp(s.Width, 0, MaxSide), std::clamp(s.Height, 0, MaxSide)}).Empty();
      if (FCrops)
        for (int f = 0; f < Frames(); ++f) FFrames.push_back(TFrameSnapshot::Of(document.Store, f));
      FFrames.shrink_to_fit();
      FKept = true;
    }
    CropDocument(document, FRect);
  }

  // The frame shown stays: the crop moved no frame (the frame count is the same).
  void Undo(TSpriteDocument& document) override {
    if (!FCrops) return;
    for (int f = 0; f < Frames(); ++f) FFrames[std::size_t(f)].RestoreTo(document.Store, f);
    const int shown = document.Settings.CurrentFrame;
    document.Settings = FBefore;
    document.Settings.CurrentFrame = std::clamp(shown, 0, std::max(FBefore.FrameCount, 1) - 1);
  }

  // Both whole planes of every frame up to the count, and the size.
  TDocumentChange Change() const override {
    if (!FCrops) return {};
    TDocumentChange change = TDocumentChange::Everything();
    change.LastFrame = Frames() - 1;
    change.CurrentFrame = false;
    return change;
  }

  std::size_t Bytes() const override {
    std::size_t bytes = sizeof *this + Text().capacity() + FFrames.capacity() * sizeof(TFrameSnapshot);
    for (const TFrameSnapshot& f : FFrames) bytes += f.Bytes();
    return bytes;
  }

 private:
  int Frames() const { return std::clamp(FBefore.FrameCount, 0, MaxFrames); }

  TCellRect FRect;
  bool FKept = false;
  bool FCrops = false;  // the rectangle holds cells of the sprite area: the crop changes something
  TDocumentSettings FBefore;
  std::vector<TFrameSnapshot> FFrames;
};

}  // namespace

std::unique_ptr<TEditStep> MakeAreaStep(std::string text, int frame, TCellRect cells, TRegionPlanes planes,
                                        std::function<void(TSpriteStore&)> apply) {
  return std::make_unique<TAreaStep>(std::move(text), frame, cells, planes, std::move(apply));
}

std::unique_ptr<TEditStep> MakeCropStep(std::string text, TCellRect rect) {
  return std::make_unique<TCropStep>(std::move(text), rect);
}
