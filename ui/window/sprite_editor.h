#pragma once
// The editor's one window. It composes the parts and owns nothing else: the session holds the
// editing state; the settings panel, the frame controls, the canvas, the tool bar, the menus'
// commands and the status bar each own their widgets and follow the session. The window
// forwards its own events (show, close, activation, drops, resizing, the wheel) to the part
// they belong to.

#include <QMainWindow>
#include <memory>

#include "files/dialogs.h"

class TEditorSession;

class TSpriteEditor : public QMainWindow {
  Q_OBJECT

 public:
  // Without `dialogs` the window talks to the user through real message boxes and dialogs.
  explicit TSpriteEditor(std::unique_ptr<TDialogs> dialogs = nullptr, QWidget* parent = nullptr);
  ~TSpriteEditor() override;

  TEditorSession& Session() const;
  // Keeps a recovery copy of unsaved changes in `folder` and offers those left behind.
  void StartRecovery(const QString& folder);
  // Takes the view, the dialogs' choices, the folders, the recent projects and the window's
  // size and docks from the settings file (or first-start defaults when it is missing or
  // damaged, or when `reset`), and writes them back there when the window closes.
  void UseSettingsFile(const QString& path, bool reset = false);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SizeToCanvas();

  struct TParts;
  std::unique_ptr<TParts> F;
};
