#include "session/editor_session.h"

#include <algorithm>

#include "canvas/zoom_levels.h"
#include "history/area_step.h"
#include "session/import_step.h"
#include "session/selection_step.h"

namespace {

TCellRect SpriteArea(const TDocumentSettings& s) { return {0, 0, s.Width, s.Height}; }

// The cells of `rect` within the sprite area; none when it shares no cell with it.
std::optional<TCellRect> CutToArea(const std::optional<TCellRect>& rect, const TDocumentSettings& s) {
  if (!rect) return std::nullopt;
  const TCellRect cut = rect->Intersected(SpriteArea(s));
  if (cut.Empty()) return std::nullopt;
  return cut;
}

}  // namespace

TEditorSession::TEditorSession(QObject* parent) : QObject(parent), FPlaneClip(ClearClip(MaxSide, MaxSide)) {
  FDocument.Store.ClearAll();
}

TEditorSession::~TEditorSession() = default;

void TEditorSession::Execute(std::unique_ptr<TEditStep> step) {
  if (!step) return;
  PutDown();
  Push(std::move(step));
}

void TEditorSession::Execute(std::unique_ptr<TEditStep> step, std::optional<TCellRect> selectionAfter) {
  if (!step) return;
  PutDown();
  Push(std::make_unique<TSelectionStep>(std::move(step), TSelectionChange{FSelection, selectionAfter}));
  SetSelection(CutToArea(selectionAfter, Settings()));
}

void TEditorSession::Push(std::unique_ptr<TEditStep> step) {
  const TDocumentChange change = FHistory.Push(FDocument, std::move(step));
  emit DocumentChanged(change);
  emit HistoryChanged();
  if (change.Settings) FitSelection();
  if (change.Settings || change.CurrentFrame) FitFrameSelection();
  UpdateModified();
}

void TEditorSession::ExecuteImport(std::unique_ptr<TEditStep> step) {
  if (!step) return;
  Execute(std::make_unique<TImportIdentityStep>(std::move(step), TDocumentIdentity{FProjectPath, FKeptModified}));
  SetIdentity({}, true);
}

bool TEditorSession::Undo() {
  if (DropFloating()) return true;
  if (!FHistory.CanUndo()) return false;
  const auto* import = dynamic_cast<const TImportIdentityStep*>(FHistory.UndoStep());
  const auto* selection = dynamic_cast<const TSelectionStep*>(FHistory.UndoStep());
  const std::optional<TCellRect> selectionBefore = selection ? selection->Selection().Before : FSelection;
  const TDocumentChange change = FHistory.Undo(FDocument);
  emit DocumentChanged(change);
  emit HistoryChanged();
  SetSelection(CutToArea(selectionBefore, Settings()));
  FitFrameSelection();
  if (import && FProjectPath.isEmpty()) SetIdentity(import->Before().ProjectPath, import->Before().KeptModified);
  UpdateModified();
  return true;
}

bool TEditorSession::Redo() {
  if (FFloating || !FHistory.CanRedo()) return false;
  const auto* import = dynamic_cast<const TImportIdentityStep*>(FHistory.RedoStep());
  const auto* selection = dynamic_cast<const TSelectionStep*>(FHistory.RedoStep());
  const std::optional<TCellRect> selectionAfter = selection ? selection->Selection().After : FSelection;
  const TDocumentChange change = FHistory.Redo(FDocument);
  emit DocumentChanged(change);
  emit HistoryChanged();
  SetSelection(CutToArea(selectionAfter, Settings()));
  FitFrameSelection();
  if (import && FProjectPath == import->Before().ProjectPath) SetIdentity({}, true);
  UpdateModified();
  return true;
}

void TEditorSession::ReplaceDocument(const std::function<void(TSpriteDocument&)>& replace, bool modified) {
  const bool selected = FSelection || FFloating;
  FFloating.reset();
  FSelection.reset();
  FSelectionBeforeFloating.reset();
  replace(FDocument);
  FHistory.Clear();
  FKeptModified = modified;
  emit DocumentChanged(TDocumentChange::Everything());
  emit HistoryChanged();
  if (selected) emit SelectionChanged();
  FitFrameSelection();
  UpdateModified();
}

void TEditorSession::SetCurrentFrame(int frame) {
  frame = std::clamp(frame, 0, FDocument.Settings.FrameCount - 1);
  if (frame == FDocument.Settings.CurrentFrame) return;
  PutDown();
  FDocument.Settings.CurrentFrame = frame;
  TDocumentChange change;
  change.CurrentFrame = true;
  emit DocumentChanged(change);
  FitFrameSelection();
}

void TEditorSession::SetZoom(int zoom) {
  // Any whole number of pixels from the smallest Fit takes up to the largest level: Fit
  // chooses between the levels too.
  if (zoom < SmallestFitZoom || zoom > ZoomLevels.back() || zoom == FView.Zoom) return;
  FView.Zoom = zoom;
  emit ViewChanged(TViewAspect::Zoom);
}

void TEditorSession::SetGrid(const TGrid& grid) {
  if (grid == FView.Grid) return;
  FView.Grid = grid;
  emit ViewChanged(TViewAspect::Grid);
}

void TEditorSession::SetOnionSkin(bool shown) {
  if (shown == FView.OnionSkin) return;
  FView.OnionSkin = shown;
  emit ViewChanged(TViewAspect::OnionSkin);
}

void TEditorSession::SetMirror(TMirrorMode mirror) {
  if (mirror == FView.Mirror) return;
  FView.Mirror = mirror;
  emit ViewChanged(TViewAspect::Mirror);
}

void TEditorSession::SetTool(TDrawTool tool) {
  if (tool == FView.Tool) return;
  PutDown();
  FView.Tool = tool;
  emit ViewChanged(TViewAspect::Tool);
}

void TEditorSession::InterruptPointer() { emit PointerInterrupted(); }

void TEditorSession::SetPlaneClip(TClip clip) {
  FPlaneClip = std::move(clip);
  emit ClipsChanged();
}

void TEditorSession::SetFrameClips(std::vector<TClip> clips) {
  FFrameClips = std::move(clips);
  emit ClipsChanged();
}

void TEditorSession::MarkModified() {
  FKeptModified = true;
  UpdateModified();
}

void TEditorSession::MarkSaved() {
  FHistory.SetClean();
  FKeptModified = false;
  UpdateModified();
}

void TEditorSession::SetProjectPath(const QString& path) {
  if (path == FProjectPath) return;
  FProjectPath = path;
  emit IdentityChanged();
}

void TEditorSession::SetIdentity(const QString& path, bool keptModified) {
  FKeptModified = keptModified;
  SetProjectPath(path);
  UpdateModified();
}

void TEditorSession::UpdateModified() {
  const bool modified = FKeptModified || !FHistory.IsClean();
  if (modified == FModified) return;
  FModified = modified;
  emit IdentityChanged();
}

// --- the selection ---

void TEditorSession::SetSelection(std::optional<TCellRect> selection) {
  if (selection && selection->Empty()) selection.reset();
  if (selection == FSelection) return;
  FSelection = selection;
  emit SelectionChanged();
}

void TEditorSession::FitSelection() { SetSelection(CutToArea(FSelection, Settings())); }

void TEditorSession::Select(TCellRect rect) {
  PutDown();
  SetSelection(CutToArea(rect, Settings()));
}

void TEditorSession::Deselect() {
  PutDown();
  SetSelection(std::nullopt);
}

bool TEditorSession::LiftSelection() {
  if (FFloating) return true;
  if (!FSelection) return false;
  const TDocumentSettings& s = Settings();
  FSelectionBeforeFloating = FSelection;
  FFloating = Lift(FDocument.Store, s.CurrentFrame, *FSelection,
                   s.Format.Masked ? TRegionPlanes::Both : TRegionPlanes::Sprite, "Move selection");
  emit SelectionChanged();
  return true;
}

void TEditorSession::Float(TFloating floating) {
  PutDown();
  FSelectionBeforeFloating = FSelection;
  FSelection = CutToArea(floating.Cells(), Settings());
  FFloating = std::move(floating);
  emit SelectionChanged();
}

void TEditorSession::MoveFloating(int x, int y) {
  if (!FFloating || (FFloating->X == x && FFloating->Y == y)) return;
  FFloating->X = x;
  FFloating->Y = y;
  FSelection = CutToArea(FFloating->Cells(), Settings());
  emit SelectionChanged();
}

// Pixels put down where they were lifted from change nothing: no step then.
bool TEditorSession::PutDown() {
  if (!FFloating) return false;
  const TFloating floating = std::move(*FFloating);
  FFloating.reset();
  const TDocumentSettings& s = Settings();
  const std::optional<TCellRect> after = CutToArea(floating.Cells(), s);
  if (!floating.From.Empty() && floating.From == floating.Cells()) {
    FSelection = after;
    emit SelectionChanged();
    return true;
  }
  const int frame = s.CurrentFrame, width = s.Width, height = s.Height;
  const TCellRect cells = PutDownCells(floating, width, height);
  const TRegionPlanes planes = floating.Planes;
  std::string text = floating.Text;
  auto step = MakeAreaStep(std::move(text), frame, cells, planes,
                           [floating, frame, width, height](TSpriteStore& store) {
                             ::PutDown(store, frame, floating, width, height);
                           });
  Push(std::make_unique<TSelectionStep>(std::move(step), TSelectionChange{FSelectionBeforeFloating, after}));
  FSelection = after;
  emit SelectionChanged();
  return true;
}

bool TEditorSession::DropFloating() {
  if (!FFloating) return false;
  FFloating.reset();
  FSelection = CutToArea(FSelectionBeforeFloating, Settings());
  emit SelectionChanged();
  return true;
}

// --- the selected frames ---

void TEditorSession::SelectFrames(std::vector<int> frames) {
  const TDocumentSettings& s = Settings();
  frames.push_back(s.CurrentFrame);
  std::erase_if(frames, [&](int f) { return f < 0 || f >= s.FrameCount; });
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  if (frames == FSelectedFrames) return;
  FSelectedFrames = std::move(frames);
  emit FrameSelectionChanged();
}

void TEditorSession::FitFrameSelection() {
  const TDocumentSettings& s = Settings();
  std::vector<int> frames = FSelectedFrames;
  std::erase_if(frames, [&](int f) { return f >= s.FrameCount; });
  if (!std::binary_search(frames.begin(), frames.end(), s.CurrentFrame)) frames = {s.CurrentFrame};
  if (frames == FSelectedFrames) return;
  FSelectedFrames = std::move(frames);
  emit FrameSelectionChanged();
}
