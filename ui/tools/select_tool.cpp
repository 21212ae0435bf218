#include "tools/select_tool.h"

#include <algorithm>

#include "session/editor_session.h"

namespace {

TCellRect Between(TCell a, TCell b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(a.X - b.X) + 1, std::abs(a.Y - b.Y) + 1};
}

}  // namespace

// A press inside floating pixels or the selection grabs them; they lift only when the pointer
// moves, so that a click changes nothing.
void TSelectTool::Press(const TToolStroke&, TCell cell) {
  TEditorSession& session = Context().Session();
  FStart = FEnd = cell;
  FMoved = false;
  const std::optional<TFloating>& floating = session.Floating();
  const bool onFloating = floating && floating->Cells().Contains(cell.X, cell.Y);
  const bool onSelection = session.Selection() && session.Selection()->Contains(cell.X, cell.Y);
  FHadSelection = session.Selection().has_value() || floating.has_value();
  if (onFloating || (!floating && onSelection)) {
    FGesture = TGesture::Moving;
    return;
  }
  session.PutDown();
  FGesture = TGesture::Selecting;
}

// Selecting, the far corner stays inside the sprite area; moving, the pixels follow the pointer
// wherever it goes, outside the sprite area too.
void TSelectTool::Move(TCell pointer) {
  TEditorSession& session = Context().Session();
  if (pointer != FStart && !FMoved) {
    FMoved = true;
    if (FGesture == TGesture::Moving) {
      session.LiftSelection();
      FOrigin = {session.Floating()->X, session.Floating()->Y};
    }
  }
  if (!FMoved) return;
  if (FGesture == TGesture::Moving) {
    // Within reach of the plane, so that the numbers stay small.
    const int x = std::clamp(FOrigin.X + pointer.X - FStart.X, -2 * MaxSide, 2 * MaxSide);
    const int y = std::clamp(FOrigin.Y + pointer.Y - FStart.Y, -2 * MaxSide, 2 * MaxSide);
    session.MoveFloating(x, y);
  } else if (FGesture == TGesture::Selecting) {
    const TDocumentSettings& s = session.Settings();
    FEnd = {std::clamp(pointer.X, 0, s.Width - 1), std::clamp(pointer.Y, 0, s.Height - 1)};
    session.Select(Between(FStart, FEnd));
  }
}

// A click without a drag: inside floating pixels it leaves them be; elsewhere it takes the
// selection away, or selects the one cell when nothing was selected.
void TSelectTool::Release(TCell pointer) {
  if (FGesture == TGesture::None) return;
  Move(pointer);
  TEditorSession& session = Context().Session();
  if (!FMoved && !(FGesture == TGesture::Moving && session.Floating())) {
    if (FHadSelection)
      session.Deselect();
    else
      session.Select(Between(FStart, FStart));
  }
  FGesture = TGesture::None;
}
