#include "menus/recent_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "files/recent_files.h"

// The items are made once and only change their text and visibility: an item chosen from the
// menu is still in use while the file it names is opened and the list changes.
TRecentMenu::TRecentMenu(QMenu* menu, TRecentFiles& files, std::function<void(const QString&)> open)
    : QObject(menu), FMenu(menu), FFiles(files), FOpen(std::move(open)) {
  for (int number = 1; number <= TRecentFiles::Max; ++number) {
    QAction* item = FMenu->addAction(QString());
    item->setObjectName(QStringLiteral("MiRecent%1").arg(number));
    connect(item, &QAction::triggered, this, [this, number] {
      if (number <= FFiles.Paths().size()) FOpen(FFiles.Paths()[number - 1]);
    });
    FItems.push_back(item);
  }
  FMenu->addSeparator();
  QAction* clear = FMenu->addAction(QStringLiteral("&Clear"));
  clear->setObjectName(QStringLiteral("MiClearRecent"));
  connect(clear, &QAction::triggered, this, [this] {
    FFiles.Clear();
    Rebuild();
  });
  Rebuild();
}

void TRecentMenu::Rebuild() {
  const QStringList& paths = FFiles.Paths();
  for (int i = 0; i < int(FItems.size()); ++i) {
    QAction* item = FItems[std::size_t(i)];
    item->setVisible(i < paths.size());
    if (i >= paths.size()) continue;
    // The number is the item's key; an "&" of the path is shown as itself.
    QString shown = QDir::toNativeSeparators(paths[i]);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    item->setText(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(shown) : QStringLiteral("1&0 %1").arg(shown));
  }
  FMenu->menuAction()->setEnabled(!paths.isEmpty());
}
