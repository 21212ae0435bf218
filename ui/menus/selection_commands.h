#pragma once
// The Edit menu's selection commands: Select all, Deselect, Crop to selection, Trim and Paste
// image (an image from another program's copy, as floating pixels).

#include <QObject>

#include "document/cell_rect.h"

class TCommands;
class TDialogs;
class TEditorSession;

class TSelectionCommands : public QObject {
  Q_OBJECT

 public:
  TSelectionCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands);

  void MiSelectAllClick(QObject* Sender);
  void MiDeselectClick(QObject* Sender);
  void MiCropClick(QObject* Sender);
  void MiTrimClick(QObject* Sender);
  void MiPasteImageClick(QObject* Sender);

 private:
  // The document cropped to `rect` as one step named `text`; nothing when that changes nothing.
  void Crop(const char* text, TCellRect rect);

  TEditorSession& FSession;
  TDialogs& FDialogs;
};
