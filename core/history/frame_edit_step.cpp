#include "history/frame_edit_step.h"

#include <algorithm>

#include "editing/frame_ops.h"
#include "history/animation_snapshot.h"
#include "history/clip_snapshot.h"
#include "history/frame_snapshot.h"

namespace {

class TFrameEditStep : public TEditStep {
 public:
  TFrameEditStep(const TDocumentSettings& settings, TFrameCommand command)
      : TEditStep(FrameStepText(command)),
        FCommand(command),
        FCountBefore(settings.FrameCount),
        FFrameBefore(settings.CurrentFrame) {
    if (command == TFrameCommand::Delete) {
      FCountAfter = FCountBefore - 1;
      FFrameAfter = std::min(FFrameBefore, FCountAfter - 1);
    } else {
      FCountAfter = FCountBefore + 1;
      FFrameAfter = FFrameBefore + 1;
    }
  }

  void Redo(TSpriteDocument& document) override {
    TSpriteStore& store = document.Store;
    const TAnimation before = document.Animation;
    FAnimationBefore = TAnimationSnapshot::Of(before);
    switch (FCommand) {
      case TFrameCommand::Insert:
      case TFrameCommand::Duplicate:
        // The store's last frame is the one the new frame pushes out.
        FKept = TFrameSnapshot::Of(store, MaxFrames - 1);
        if (FCommand == TFrameCommand::Insert) {
          InsertFrame(store, FCountBefore, FFrameBefore + 1);
          document.Animation = AnimationAfterInsert(before, FCountBefore, FFrameBefore + 1);
        } else {
          DuplicateFrame(store, FCountBefore, FFrameBefore);
          document.Animation = AnimationAfterDuplicate(before, FCountBefore, FFrameBefore);
        }
        break;
      case TFrameCommand::Delete:
        FKept = TFrameSnapshot::Of(store, FFrameBefore);
        DeleteFrame(store, FCountBefore, FFrameBefore);
        document.Animation = AnimationAfterDelete(before, FCountBefore, FFrameBefore);
        break;
    }
    document.Settings.FrameCount = FCountAfter;
    document.Settings.CurrentFrame = FFrameAfter;
  }

  void Undo(TSpriteDocument& document) override {
    TSpriteStore& store = document.Store;
    if (FCommand == TFrameCommand::Delete) {
      // The last frame, which the delete cleared, is the one the insert pushes out.
      InsertFrame(store, FCountAfter, FFrameBefore);
      FKept.RestoreTo(store, FFrameBefore);
    } else {
      DeleteFrame(store, FCountAfter, FFrameBefore + 1);
      FKept.RestoreTo(store, MaxFrames - 1);
    }
    // A tag's span after the command does not tell where it was before (a frame put into it
    // joined it), so the animation before is kept whole.
    document.Animation = FAnimationBefore.Animation();
    document.Settings.FrameCount = FCountBefore;
    document.Settings.CurrentFrame = FFrameBefore;
  }

  // The frames from the current one on move along, the hidden ones up to the store's last.
  TDocumentChange Change() const override {
    TDocumentChange change = TDocumentChange::Everything();
    change.FirstFrame = FFrameBefore;
    return change;
  }

  std::size_t Bytes() const override {
    return sizeof *this + Text().capacity() + FKept.Bytes() + FAnimationBefore.Bytes();
  }

 private:
  TFrameCommand FCommand;
  int FCountBefore;
  int FFrameBefore;
  int FCountAfter = 0;
  int FFrameAfter = 0;
  TFrameSnapshot FKept;
  TAnimationSnapshot FAnimationBefore;
};

class TFramePasteStep : public TEditStep {
 public:
  TFramePasteStep(int frame, const TClip& picture) : TEditStep("Paste frame"), FFrame(frame), FPicture(picture) {}

  void Redo(TSpriteDocument& document) override {
    FBefore = TFrameSnapshot::Of(document.Store, FFrame);
    WriteFrameClip(document.Store, FFrame, FPicture.Clip());
    document.Settings.CurrentFrame = FFrame;
  }

  void Undo(TSpriteDocument& document) override {
    FBefore.RestoreTo(document.Store, FFrame);
    document.Settings.CurrentFrame = FFrame;
  }

  // The picture's rectangle, in the sprite and, for a picture with a mask, in the mask.
  TDocumentChange Change() const override {
    const TCellRect cells = TCellRect{0, 0, FPicture.Width(), FPicture.Height()}.Intersected(TCellRect::WholePlane());
    TDocumentChange change = TDocumentChange::Pixels(FFrame, false, cells);
    if (FPicture.HasMask()) change |= TDocumentChange::Pixels(FFrame, true, cells);
    return change;
  }

  std::size_t Bytes() const override {
    return sizeof *this + Text().capacity() + FPicture.Bytes() + FBefore.Bytes();
  }

 private:
  int FFrame;
  TClipSnapshot FPicture;
  TFrameSnapshot FBefore;
};

}  // namespace

std::string FrameStepText(TFrameCommand command) {
  switch (command) {
    case TFrameCommand::Insert: return "Insert frame";
    case TFrameCommand::Duplicate: return "Duplicate frame";
    case TFrameCommand::Delete: return "Delete frame";
  }
  return {};
}

bool FrameCommandAllowed(const TDocumentSettings& settings, TFrameCommand command) {
  const int count = settings.FrameCount;
  if (count < 1 || count > MaxFrames || settings.CurrentFrame < 0 || settings.CurrentFrame >= count) return false;
  return command == TFrameCommand::Delete ? count > 1 : count < MaxFrames;
}

std::unique_ptr<TEditStep> MakeFrameEditStep(const TSpriteDocument& document, TFrameCommand command) {
  if (!FrameCommandAllowed(document.Settings, command)) return nullptr;
  return std::make_unique<TFrameEditStep>(document.Settings, command);
}

std::unique_ptr<TEditStep> MakeFramePasteStep(const TSpriteDocument& document, const TClip& picture) {
  return std::make_unique<TFramePasteStep>(document.Settings.CurrentFrame, picture);
}
