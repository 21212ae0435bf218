#pragma once
// The Frame menu, between Edit and View: a clear frame inserted after the current one, the
// current frame duplicated or deleted, and both planes of a frame copied to the frame buffer
// and pasted back over the current frame. The buttons by the frame controls run the same
// items. Each command that changes the document is one step of the history. Previous, Next,
// First and Last frame step through the frames in use from the keyboard (Page Up, Page Down,
// Alt+Left, Alt+Right, Alt+Home, Alt+End), as the step buttons do.

#include <QObject>

class TCommands;
class TEditorSession;
enum class TFrameCommand;

class TFrameCommands : public QObject {
  Q_OBJECT

 public:
  TFrameCommands(TEditorSession& session, TCommands& commands);

  void MiInsertFrameClick(QObject* Sender);
  void MiDuplicateFrameClick(QObject* Sender);
  void MiDeleteFrameClick(QObject* Sender);
  void MiCopyFrameClick(QObject* Sender);
  void MiPasteFrameClick(QObject* Sender);
  // Insert, duplicate or delete at the current frame, as one step; nothing at the count limit.
  void RunFrameCommand(TFrameCommand command);
  void RunOnSelectedFrames(TFrameCommand command);
  // Shows frame `frame` (0-based) when it is in use and not shown already.
  void GoToFrame(int frame);

 private:
  TEditorSession& FSession;
};
