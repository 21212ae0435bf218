#pragma once
// The tool bar: the drawing tools of the tool table, one chosen at a time, the two mirror
// toggles, and toggles of the View menu's Onion skin (O) and Preview (P). Each has a key that works whatever control of the window has the focus: none of
// them takes plain letters or Escape for itself (the drop-down lists search their items only
// with keys no shortcut claims), so the window's shortcuts see them first. The choices are the
// session's; the bar shows them.

#include <QObject>

#include "tools/pictograms.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QToolBar;
class TEditorSession;

class TToolBar : public QObject {
  Q_OBJECT

 public:
  TToolBar(TEditorSession& session, QMainWindow* window);

  void TbToolClick(QObject* Sender);
  void TbMirrorClick(QObject* Sender);

 private:
  void ShowChoices();
  void AddItemToggle(QMainWindow* window, const char* name, const char* itemName, TPictogram picture);

  TEditorSession& FSession;
  QToolBar* ToolBarTools;
  QActionGroup* ToolGroup;
  QAction* TbMirrorHorizontal = nullptr;
  QAction* TbMirrorVertical = nullptr;
};
