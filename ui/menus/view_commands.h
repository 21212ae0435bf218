#pragma once
// The View menu: the six zoom levels of the canvas and Fit, the preview panel (P) and the onion
// skin (O). The zoom and the onion skin are the session's; the preview panel plays the
// session's document.

#include <QObject>

class QMainWindow;
class TCanvasArea;
class TCommands;
class TEditorSession;
class TPreviewDock;

class TViewCommands : public QObject {
  Q_OBJECT

 public:
  TViewCommands(TEditorSession& session, TCommands& commands, QMainWindow* window);

  TPreviewDock* Preview() const { return DockPreview; }

  void MiViewClick(QObject* Sender);
  void MiOnionSkinClick(QObject* Sender);

 private:
  TEditorSession& FSession;
  TPreviewDock* DockPreview;
  TCanvasArea* FCanvas = nullptr;
};
