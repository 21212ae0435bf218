#pragma once
// File > Open recent: the project files last opened or saved, newest first, each once, at most
// ten of them.

#include <QString>
#include <QStringList>

class TRecentFiles {
 public:
  static constexpr int Max = 10;

  const QStringList& Paths() const { return FPaths; }
  // A list as it was kept: empty entries and repeats go, the first ten stay.
  void SetPaths(const QStringList& paths);
  // The file goes to the top (moved there when it is in the list already).
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear() { FPaths.clear(); }

 private:
  QStringList FPaths;
};
