#pragma once
// What a change of the document touched, so that each view redraws only that: the pixels of a
// range of frames (in one plane or both, within a rectangle of cells), the settings, the
// frame being edited, and the frames' durations and tags. A change may name more than changed, never less.

#include <algorithm>

#include "document/cell_rect.h"
#include "document/sprite_store.h"

struct TDocumentChange {
  int FirstFrame = 0, LastFrame = -1;  // frames whose pixels changed; none when LastFrame < FirstFrame
  bool Sprite = false, Mask = false;   // the planes whose pixels changed
  TCellRect Cells;                     // within them, the cells (WholePlane for whole-plane commands)
  bool Settings = false;               // data format, width, height or frame count
  bool CurrentFrame = false;           // the frame being edited changed
  bool Animation = false;              // frame durations or tags

  // The cells of one plane of one frame; no change at all for an empty rectangle.
  static TDocumentChange Pixels(int frame, bool mask, TCellRect cells);
  // Every pixel of every frame, the settings, the frame being edited and the animation.
  static TDocumentChange Everything();

  // The union: what either touched.
  TDocumentChange& operator|=(const TDocumentChange& other);

  // True when some pixel may have changed.
  bool HasPixels() const { return FirstFrame <= LastFrame && (Sprite || Mask) && !Cells.Empty(); }
  // True when nothing changed.
  bool None() const { return !HasPixels() && !Settings && !CurrentFrame && !Animation; }
  // True when pixels of `frame` may have changed.
  bool PixelsOf(int frame) const { return HasPixels() && frame >= FirstFrame && frame <= LastFrame; }
  // True when pixel (x, y) of plane `mask` of `frame` may have changed.
  bool Covers(int frame, bool mask, int x, int y) const {
    return PixelsOf(frame) && (mask ? Mask : Sprite) && Cells.Contains(x, y);
  }

  friend bool operator==(const TDocumentChange&, const TDocumentChange&) = default;
};

inline TDocumentChange TDocumentChange::Pixels(int frame, bool mask, TCellRect cells) {
  if (cells.Empty()) return {};
  TDocumentChange change;
  change.FirstFrame = change.LastFrame = frame;
  (mask ? change.Mask : change.Sprite) = true;
  change.Cells = cells;
  return change;
}

inline TDocumentChange TDocumentChange::Everything() {
  return {0, MaxFrames - 1, true, true, TCellRect::WholePlane(), true, true, true};
}

inline TDocumentChange& TDocumentChange::operator|=(const TDocumentChange& other) {
  if (other.HasPixels()) {
    if (HasPixels()) {
      FirstFrame = std::min(FirstFrame, other.FirstFrame);
      LastFrame = std::max(LastFrame, other.LastFrame);
      Sprite = Sprite || other.Sprite;
      Mask = Mask || other.Mask;
      Cells = Cells.United(other.Cells);
    } else {
      FirstFrame = other.FirstFrame;
      LastFrame = other.LastFrame;
      Sprite = other.Sprite;
      Mask = other.Mask;
      Cells = other.Cells;
    }
  }
  Settings = Settings || other.Settings;
  CurrentFrame = CurrentFrame || other.CurrentFrame;
  Animation = Animation || other.Animation;
  return *this;
}
