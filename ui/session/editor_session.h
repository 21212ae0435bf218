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

#include "document/sprite_document.h"
#include "editing/clip.h"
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
  // Does the step and keeps it for undo (or lets the newest step take it in).
  void Execute(std::unique_ptr<TEditStep> step);
  // Import and Import image: the step brings content from another file, so afterwards the
  // document is unnamed and marked modified until it is saved. Undoing the step brings back
  // the project path and mark the document had, redoing it takes them away again (unless the
  // document was saved under a name in between: then the name stays).
  void ExecuteImport(std::unique_ptr<TEditStep> step);
  // Each false when there was nothing to undo or redo.
  bool Undo();
  bool Redo();
  // New, Open, Import image and a recovered copy: `replace` gives the document its new content,
  // the history starts empty, and `modified` marks it as having unsaved changes.
  void ReplaceDocument(const std::function<void(TSpriteDocument&)>& replace, bool modified);
  // Stepping between frames: no step of the history, though the project file keeps the frame.
  void SetCurrentFrame(int frame);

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

  // --- the copy buffers: one plane of Copy sprite / Copy mask, both planes of Copy frame ---
  const std::optional<TClip>& PlaneClip() const { return FPlaneClip; }
  const std::optional<TClip>& FrameClip() const { return FFrameClip; }
  void SetPlaneClip(TClip clip);
  void SetFrameClip(TClip clip);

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

 private:
  void UpdateModified();
  void SetIdentity(const QString& path, bool keptModified);

  TSpriteDocument FDocument;
  THistory FHistory;
  TViewState FView;
  std::optional<TClip> FPlaneClip;
  std::optional<TClip> FFrameClip;
  bool FKeptModified = false;
  bool FModified = false;
  QString FProjectPath;
  QString FDataPath;
};
