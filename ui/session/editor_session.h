#pragma once
// The editing state of one window: the document and its edit history, the view state, the
// copy buffers, the modified mark and the file identity (project path, data path). Nothing
// else changes them, and they change only through the calls below: a step executed, undone or
// redone, the document replaced (New, Open, Import image, a recovered copy), a view value set.
// Each call says what it changed through a signal, so that every view follows by itself.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/sprite_document.h"
#include "editing/clip.h"
#include "editing/floating.h"
#include "history/document_change.h"
#include "history/history.h"
#include "session/view_state.h"

class TEditorSession : public QObject {
  Q_OBJECT

 public:
  explicit TEditorSession(QObject* parent = nullptr);
  ~TEditorSession() override;

  // --- the document and its history ---
  const TSpriteDocument& Document() const { return FDocument; }
  const TDocumentSettings& Settings() const { return FDocument.Settings; }
  const THistory& History() const { return FHistory; }
  // Does the step and keeps it for undo (or lets the newest step take it in). Floating pixels
  // are put down first.
  void Execute(std::unique_ptr<TEditStep> step);
  // A step done on the selection: afterwards `selectionAfter` (cut to the sprite area) is
  // selected; undoing the step selects again what was selected before it, redoing it this.
  void Execute(std::unique_ptr<TEditStep> step, std::optional<TCellRect> selectionAfter);
  // Import and Import image: the step brings content from another file, so afterwards the
  // document is unnamed and marked modified until it is saved. Undoing the step brings back
  // the project path and mark the document had, redoing it takes them away again (unless the
  // document was saved under a name in between: then the name stays).
  void ExecuteImport(std::unique_ptr<TEditStep> step);
  // Each false when there was nothing to undo or redo. Undo while pixels float drops them (as
  // if they had never been lifted or pasted); Redo then does nothing.
  bool Undo();
  bool Redo();
  // New, Open, Import image and a recovered copy: `replace` gives the document its new content,
  // the history starts empty, and `modified` marks it as having unsaved changes.
  void ReplaceDocument(const std::function<void(TSpriteDocument&)>& replace, bool modified);
  // Stepping between frames: no step of the history, though the project file keeps the frame.
  // Floating pixels are put down first; the selection stays.
  void SetCurrentFrame(int frame);

  // --- the frames selected in the frame strip ---
  // Sorted, each within the frame count, the current frame always among them.
  const std::vector<int>& SelectedFrames() const { return FSelectedFrames; }
  // `frames` (out-of-range ones dropped) and the current frame become the selected frames.
  void SelectFrames(std::vector<int> frames);

  // --- the selection: a rectangle of cells, of the sprite and the mask alike ---
  // Always within the sprite area; none when nothing is selected. While pixels float it is
  // their rectangle, cut to the sprite area.
  const std::optional<TCellRect>& Selection() const { return FSelection; }
  // `rect` cut to the sprite area becomes the selection (an empty cut selects nothing).
  // Floating pixels are put down first.
  void Select(TCellRect rect);
  void Deselect();
  // Pixels lifted or pasted that float over the current frame until they are put down; the
  // frame itself is unchanged meanwhile.
  const std::optional<TFloating>& Floating() const { return FFloating; }
  // The selection's pixels start floating (both planes when masked, else the sprite), leaving
  // a hole. False without a selection; true without change while they float already.
  bool LiftSelection();
  // Pasted pixels start floating (no hole); whatever floated before is put down first.
  void Float(TFloating floating);
  // The floating pixels' top-left cell moves to (x, y).
  void MoveFloating(int x, int y);
  // The floating pixels are put down as one step (their Text); the selection becomes where
  // they lie. False when nothing floats.
  bool PutDown();
  // The floating pixels go, the frame as it was and the selection as before they floated
  // (Escape). False when nothing floats.
  bool DropFloating();

  // --- the view ---
  const TViewState& View() const { return FView; }
  void SetZoom(int zoom);
  void SetGrid(const TGrid& grid);
  void SetOnionSkin(bool shown);
  void SetMirror(TMirrorMode mirror);
  void SetTool(TDrawTool tool);
  // A stroke or shape under way ends (a shape is dropped): the document is about to change in
  // a way the pointer's gesture must not reach into.
  void InterruptPointer();

  // --- the copy buffers: one plane of Copy sprite / Copy mask, both planes of each frame of
  // Copy frame (empty until a frame is copied) ---
  const std::optional<TClip>& PlaneClip() const { return FPlaneClip; }
  const std::vector<TClip>& FrameClips() const { return FFrameClips; }
  void SetPlaneClip(TClip clip);
  void SetFrameClips(std::vector<TClip> clips);

  // --- the document's identity ---
  // Unsaved changes: the history away from the saved state, or a kept mark.
  bool Modified() const { return FModified; }
  // Marks the document modified though it is in its saved state (a copy command, a file of a
  // previous version, an Import); the mark stays until the next save.
  void MarkModified();
  // The document as it is now is the one on disk.
  void MarkSaved();
  const QString& ProjectPath() const { return FProjectPath; }
  void SetProjectPath(const QString& path);
  const QString& DataPath() const { return FDataPath; }
  void SetDataPath(const QString& path) { FDataPath = path; }

 signals:
  // Pixels, settings or the current frame changed, as `change` says.
  void DocumentChanged(const TDocumentChange& change);
  // What Undo and Redo would do changed.
  void HistoryChanged();
  void ViewChanged(TViewAspect aspect);
  void PointerInterrupted();
  void ClipsChanged();
  // The modified mark or the project path changed.
  void IdentityChanged();
  // The selection or the floating pixels changed (their place or their content).
  void SelectionChanged();
  // The selected frames changed.
  void FrameSelectionChanged();

 private:
  void UpdateModified();
  void Push(std::unique_ptr<TEditStep> step);
  // The selection after the document changed: cut to the sprite area as it is now.
  void FitSelection();
  void SetSelection(std::optional<TCellRect> selection);
  // The selected frames after the frame count or the current frame changed: those still in use,
  // or the current frame alone when it is not among them.
  void FitFrameSelection();
  void SetIdentity(const QString& path, bool keptModified);

  TSpriteDocument FDocument;
  THistory FHistory;
  TViewState FView;
  std::optional<TClip> FPlaneClip;
  std::vector<TClip> FFrameClips;
  std::optional<TCellRect> FSelection;
  std::optional<TFloating> FFloating;
  std::optional<TCellRect> FSelectionBeforeFloating;
  std::vector<int> FSelectedFrames{0};
  bool FKeptModified = false;
  bool FModified = false;
  QString FProjectPath;
  QString FDataPath;
};
