#pragma once
// The frame strip: a dock (View > Frames, below the canvas) with a thumbnail of each frame in
// use, drawn as the preview draws it, the frame number under it. The current frame is
// highlighted and follows the slider both ways; a click chooses a frame, Shift and Ctrl + click
// select several (the session keeps which), Frame > Select all frames (Ctrl+Alt+A) all of them,
// and the context menu holds the Frame menu's commands. A thumbnail is drawn again only when its
// frame's pixels, the sprite size, the masking or the preview's background change.

#include <QObject>

class QDockWidget;
class QListView;
class QMainWindow;
class TCommands;
class TDialogs;
class TEditorSession;
class TFrameStripModel;
class TPreviewDock;
class TTagBar;
struct TDocumentChange;

class TFrameStrip : public QObject {
  Q_OBJECT

 public:
  // The strip docks at the bottom of `window`; its thumbnails are drawn over `preview`'s
  // background.
  TFrameStrip(TEditorSession& session, TDialogs& dialogs, TCommands& commands, QMainWindow* window,
              TPreviewDock* preview);

  void MiSelectAllFramesClick(QObject* Sender);
  // Frame properties (and a double-click on a thumbnail): the duration of every selected frame,
  // asked once (offering the current frame's), set as one step.
  void MiFramePropertiesClick(QObject* Sender);
  // Frame > New tag...: a tag over the selected frames, named and directed in a dialog.
  void MiNewTagClick(QObject* Sender);
  // A click on a tag's bar: the tag changed or removed in a dialog.
  void EditTag(const QString& name);
  // The selected frames, dragged, dropped before frame `before` (the frame count: at the end):
  // they move there in their order as one step, and stay selected.
  void MoveSelectedFramesBefore(int before);
  // Thumbnails drawn since the strip was made, for the tests and the figures.
  int ThumbnailsDrawn() const;

 private:
  void DocumentChanged(const TDocumentChange& change);
  // The view's current index and selection from the session's current and selected frames.
  void ShowSelection();
  // The session's current and selected frames from the view's, after a click.
  void TakeSelection();

  TEditorSession& FSession;
  TDialogs& FDialogs;
  QDockWidget* DockFrames;
  QListView* FrameStrip;
  TTagBar* FTagBar;
  TFrameStripModel* FModel;
  bool FShowing = false;  // the view is being set from the session: its signals are not the user's
};
