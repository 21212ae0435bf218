#include "session/editor_session.h"

#include <algorithm>

#include "canvas/zoom_levels.h"
#include "session/import_step.h"

TEditorSession::TEditorSession(QObject* parent) : QObject(parent), FPlaneClip(ClearClip(MaxSide, MaxSide)) {
  FDocument.Store.ClearAll();
}

TEditorSession::~TEditorSession() = default;

void TEditorSession::Execute(std::unique_ptr<TEditStep> step) {
  if (!step) return;
  const TDocumentChange change = FHistory.Push(FDocument, std::move(step));
  emit DocumentChanged(change);
  emit HistoryChanged();
  UpdateModified();
}

void TEditorSession::ExecuteImport(std::unique_ptr<TEditStep> step) {
  if (!step) return;
  Execute(std::make_unique<TImportIdentityStep>(std::move(step), TDocumentIdentity{FProjectPath, FKeptModified}));
  SetIdentity({}, true);
}

bool TEditorSession::Undo() {
  if (!FHistory.CanUndo()) return false;
  const auto* import = dynamic_cast<const TImportIdentityStep*>(FHistory.UndoStep());
  const TDocumentChange change = FHistory.Undo(FDocument);
  emit DocumentChanged(change);
  emit HistoryChanged();
  if (import && FProjectPath.isEmpty()) SetIdentity(import->Before().ProjectPath, import->Before().KeptModified);
  UpdateModified();
  return true;
}

bool TEditorSession::Redo() {
  if (!FHistory.CanRedo()) return false;
  const auto* import = dynamic_cast<const TImportIdentityStep*>(FHistory.RedoStep());
  const TDocumentChange change = FHistory.Redo(FDocument);
  emit DocumentChanged(change);
  emit HistoryChanged();
  if (import && FProjectPath == import->Before().ProjectPath) SetIdentity({}, true);
  UpdateModified();
  return true;
}

void TEditorSession::ReplaceDocument(const std::function<void(TSpriteDocument&)>& replace, bool modified) {
  replace(FDocument);
  FHistory.Clear();
  FKeptModified = modified;
  emit DocumentChanged(TDocumentChange::Everything());
  emit HistoryChanged();
  UpdateModified();
}

void TEditorSession::SetCurrentFrame(int frame) {
  frame = std::clamp(frame, 0, FDocument.Settings.FrameCount - 1);
  if (frame == FDocument.Settings.CurrentFrame) return;
  FDocument.Settings.CurrentFrame = frame;
  TDocumentChange change;
  change.CurrentFrame = true;
  emit DocumentChanged(change);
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
  FView.Tool = tool;
  emit ViewChanged(TViewAspect::Tool);
}

void TEditorSession::InterruptPointer() { emit PointerInterrupted(); }

void TEditorSession::SetPlaneClip(TClip clip) {
  FPlaneClip = std::move(clip);
  emit ClipsChanged();
}

void TEditorSession::SetFrameClip(TClip clip) {
  FFrameClip = std::move(clip);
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
