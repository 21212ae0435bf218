#include "files/recent_files.h"

#include <QFileInfo>

namespace {

// Two names of one file are one entry: the absolute, cleaned path is what is kept and compared.
QString Normal(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath(); }

}  // namespace

void TRecentFiles::SetPaths(const QStringList& paths) {
  FPaths.clear();
  for (const QString& path : paths) {
    const QString normal = Normal(path);
    if (normal.isEmpty() || FPaths.contains(normal)) continue;
    FPaths.append(normal);
    if (FPaths.size() == Max) break;
  }
}

void TRecentFiles::Add(const QString& path) {
  const QString normal = Normal(path);
  if (normal.isEmpty()) return;
  FPaths.removeAll(normal);
  FPaths.prepend(normal);
  while (FPaths.size() > Max) FPaths.removeLast();
}

void TRecentFiles::Remove(const QString& path) { FPaths.removeAll(Normal(path)); }
