#pragma once
// The Edit menu's commands: Undo and Redo, the plane commands on the current frame (copy,
// paste, merge, clear, invert), Shift, Flip and Rotate of a plane or both, the clipboard and
// the standard mask. Each command that changes the document is one step of the history; the
// handlers find what to do in the command table's row of the item that called them. With
// several frames selected in the frame strip (and no cells selected), the commands that change
// a plane change it in each of them, as one step.

#include <QObject>

#include "commands/command_table.h"
#include "editing/clip.h"

class TCommands;
class TDialogs;
class TEditorSession;

class TEditCommands : public QObject {
  Q_OBJECT

 public:
  TEditCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands);

  void MiUndoClick(QObject* Sender);
  void MiRedoClick(QObject* Sender);
  void MiEditClick(QObject* Sender);
  void MiShiftClick(QObject* Sender);
  void MiFlipClick(QObject* Sender);
  void MiRotateClick(QObject* Sender);
  void MiGenStdMaskClick(QObject* Sender);
  void MiClipboardClick(QObject* Sender);

  // One plane of the current frame to the clipboard as text, and an accepted text back.
  void CopyToClipboard(bool mask);
  bool PasteFromClipboard(bool mask);

 private:
  void Transform(QObject* Sender);
  void ExecutePlaneCommand(TPlaneCommand command, TPlanes planes, const TClip& clip = {});

  TEditorSession& FSession;
  TDialogs& FDialogs;
};
