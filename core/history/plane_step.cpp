#include "history/plane_step.h"

#include "editing/plane_ops.h"
#include "editing/transforms.h"
#include "history/clip_snapshot.h"
#include "history/plane_snapshot.h"

namespace {

const char* PlaneName(bool mask) { return mask ? "mask" : "sprite"; }

bool WritesClip(TPlaneCommand c) {
  return c == TPlaneCommand::Paste || c == TPlaneCommand::Merge || c == TPlaneCommand::ClipboardPaste;
}

bool OwnInverse(TPlaneCommand c) {
  return c == TPlaneCommand::Invert || c == TPlaneCommand::FlipTopBottom || c == TPlaneCommand::FlipLeftRight;
}

class TPlaneStep : public TEditStep {
 public:
  TPlaneStep(const TSpriteDocument& document, int frame, TPlaneCommand command, bool mask, const TClip& clip)
      : TEditStep(PlaneStepText(command, mask)),
        FCommand(command),
        FMask(command == TPlaneCommand::StandardMask || mask),
        FFrame(frame),
        FWidth(document.Settings.Width),
        FHeight(document.Settings.Height) {
    if (WritesClip(command)) FSource = TClipSnapshot(TClip{clip.Width, clip.Height, clip.Pixels, {}});
  }

  void Redo(TSpriteDocument& document) override {
    document.Settings.CurrentFrame = FFrame;
    TPlane& plane = document.Store.Plane(FFrame, FMask);
    if (!FKept) {
      // A half turn undoes itself unless it clears hidden pixels.
      const bool selfInverse = OwnInverse(FCommand) ||
                               (FCommand == TPlaneCommand::Rotate180 && HiddenAreaClear(plane, FWidth, FHeight));
      if (!selfInverse) FBefore = TPlaneSnapshot(plane);
      FRestores = !selfInverse;
      FKept = true;
    }
    Apply(document.Store);
  }

  void Undo(TSpriteDocument& document) override {
    document.Settings.CurrentFrame = FFrame;
    if (FRestores)
      FBefore.RestoreTo(document.Store.Plane(FFrame, FMask));
    else
      Apply(document.Store);
  }

  // Flips stay inside the sprite area and a clip reaches its own rectangle; every other command
  // rewrites the whole plane.
  TDocumentChange Change() const override {
    TCellRect cells = TCellRect::WholePlane();
    if (FCommand == TPlaneCommand::FlipTopBottom || FCommand == TPlaneCommand::FlipLeftRight)
      cells = cells.Intersected({0, 0, FWidth, FHeight});
    if (WritesClip(FCommand)) cells = cells.Intersected({0, 0, FSource.Width(), FSource.Height()});
    return TDocumentChange::Pixels(FFrame, FMask, cells);
  }

  std::size_t Bytes() const override {
    return sizeof *this + Text().capacity() + FBefore.Bytes() + FSource.Bytes();
  }

 private:
  void Apply(TSpriteStore& store) const {
    switch (FCommand) {
      case TPlaneCommand::Paste:
      case TPlaneCommand::ClipboardPaste:
        PastePlane(store, FFrame, FMask, FSource.Clip());
        break;
      case TPlaneCommand::Merge:
        MergePlane(store, FFrame, FMask, FSource.Clip());
        break;
      case TPlaneCommand::Clear:
        ClearPlane(store, FFrame, FMask);
        break;
      case TPlaneCommand::Invert:
        InvertPlane(store, FFrame, FMask);
        break;
      case TPlaneCommand::StandardMask:
        GenerateStandardMask(store, FFrame, FWidth, FHeight);
        break;
      case TPlaneCommand::ShiftUp:
        ShiftPlane(store, FFrame, sdUp, FMask);
        break;
      case TPlaneCommand::ShiftLeft:
        ShiftPlane(store, FFrame, sdLeft, FMask);
        break;
      case TPlaneCommand::ShiftRight:
        ShiftPlane(store, FFrame, sdRight, FMask);
        break;
      case TPlaneCommand::ShiftDown:
        ShiftPlane(store, FFrame, sdDown, FMask);
        break;
      case TPlaneCommand::FlipTopBottom:
        FlipPlane(store, FFrame, false, FMask, FWidth, FHeight);
        break;
      case TPlaneCommand::FlipLeftRight:
        FlipPlane(store, FFrame, true, FMask, FWidth, FHeight);
        break;
      case TPlaneCommand::Rotate90:
        RotatePlane(store, FFrame, false, FMask, FWidth, FHeight);
        break;
      case TPlaneCommand::Rotate180:
        RotatePlane(store, FFrame, true, FMask, FWidth, FHeight);
        break;
    }
  }

  TPlaneCommand FCommand;
  bool FMask;
  int FFrame;
  int FWidth;
  int FHeight;
  TClipSnapshot FSource;
  TPlaneSnapshot FBefore;
  bool FKept = false;
  bool FRestores = false;
};

}  // namespace

std::string PlaneStepText(TPlaneCommand command, bool mask) {
  const std::string plane = PlaneName(mask);
  switch (command) {
    case TPlaneCommand::Paste: return "Paste to " + plane;
    case TPlaneCommand::Merge: return "Merge with " + plane;
    case TPlaneCommand::Clear: return "Clear " + plane;
    case TPlaneCommand::Invert: return "Invert " + plane;
    case TPlaneCommand::StandardMask: return "Generate standard mask";
    case TPlaneCommand::ShiftUp: return "Shift " + plane + " up";
    case TPlaneCommand::ShiftLeft: return "Shift " + plane + " left";
    case TPlaneCommand::ShiftRight: return "Shift " + plane + " right";
    case TPlaneCommand::ShiftDown: return "Shift " + plane + " down";
    case TPlaneCommand::FlipTopBottom: return "Flip " + plane + " horizontal";
    case TPlaneCommand::FlipLeftRight: return "Flip " + plane + " vertical";
    case TPlaneCommand::Rotate90: return "Rotate " + plane + " 90\u00B0";
    case TPlaneCommand::Rotate180: return "Rotate " + plane + " 180\u00B0";
    case TPlaneCommand::ClipboardPaste: return "Paste from clipboard to " + plane;
  }
  return {};
}

std::unique_ptr<TEditStep> MakePlaneStep(const TSpriteDocument& document, TPlaneCommand command, bool mask,
                                         const TClip& clip) {
  return std::make_unique<TPlaneStep>(document, document.Settings.CurrentFrame, command, mask, clip);
}

std::unique_ptr<TEditStep> MakePlaneStepOn(const TSpriteDocument& document, int frame, TPlaneCommand command,
                                           bool mask, const TClip& clip) {
  if (!ValidFrame(frame)) return nullptr;
  return std::make_unique<TPlaneStep>(document, frame, command, mask, clip);
}
