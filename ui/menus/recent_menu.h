#pragma once
// The File > Open recent submenu: one item for each recent project ("MiRecent1" ...), newest
// first, then Clear ("MiClearRecent"). The submenu is disabled while the list is empty.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class TRecentFiles;

class TRecentMenu : public QObject {
  Q_OBJECT

 public:
  TRecentMenu(QMenu* menu, TRecentFiles& files, std::function<void(const QString&)> open);
  // The list changed: the items follow it.
  void Rebuild();

 private:
  QMenu* FMenu;
  std::vector<QAction*> FItems;  // MiRecent1 ... MiRecent10, hidden when unused
  TRecentFiles& FFiles;
  std::function<void(const QString&)> FOpen;
};
