#include "menus/recent_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "files/recent_files.h"

TRecentMenu::TRecentMenu(QMenu* menu, TRecentFiles& files, std::function<void(const QString&)> open)
    : QObject(menu), FMenu(menu), FFiles(files), FOpen(std::move(open)) {
  Rebuild();
}

void TRecentMenu::Rebuild() {
  FMenu->clear();
  int number = 0;
  for (const QString& path : FFiles.Paths()) {
    ++number;
    // The number is the item's key; an "&" of the path is shown as itself.
    QString shown = QDir::toNativeSeparators(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QString caption = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(shown)
                                        : QStringLiteral("1&0 %1").arg(shown);
    QAction* item = FMenu->addAction(caption);
    item->setObjectName(QStringLiteral("MiRecent%1").arg(number));
    connect(item, &QAction::triggered, this, [this, path] { FOpen(path); });
  }
  FMenu->addSeparator();
  QAction* clear = FMenu->addAction(QStringLiteral("&Clear"));
  clear->setObjectName(QStringLiteral("MiClearRecent"));
  connect(clear, &QAction::triggered, this, [this] {
    FFiles.Clear();
    Rebuild();
  });
  FMenu->menuAction()->setEnabled(!FFiles.Paths().isEmpty());
}
