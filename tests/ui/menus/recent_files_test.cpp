// File > Open recent: the list's order and bounds, and the submenu opening, dropping and
// clearing its files.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "files/recent_files.h"
#include "support/scripted_dialogs.h"

class TRecentFilesTest : public TEditorTestBase {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(MakeEditor()); }
  void cleanup() { QCOMPARE(DropEditor(), 0); }

  void listKeepsTenNewestEachOnce_data();
  void listKeepsTenNewestEachOnce();
  void submenuOpensDropsAndClears();

 private:
  QMenu* Recent() { return E().Window().findChild<QMenu*>(QStringLiteral("MiOpenRecent")); }
  QAction* Item(const char* name) { return E().Window().findChild<QAction*>(QLatin1String(name)); }
};

// Each row: the paths added one after the other, and the list that results, newest first.
void TRecentFilesTest::listKeepsTenNewestEachOnce_data() {
  QTest::addColumn<QStringList>("added");
  QTest::addColumn<QStringList>("expected");
  QStringList twelve, tenNewest;
  for (int i = 1; i <= 12; ++i) twelve << QStringLiteral("/p/%1.sprite").arg(i);
  for (int i = 12; i >= 3; --i) tenNewest << QStringLiteral("/p/%1.sprite").arg(i);
  QTest::newRow("newest first") << QStringList{"/p/a.sprite", "/p/b.sprite"} << QStringList{"/p/b.sprite", "/p/a.sprite"};
  QTest::newRow("again moves to the top")
      << QStringList{"/p/a.sprite", "/p/b.sprite", "/p/a.sprite"} << QStringList{"/p/a.sprite", "/p/b.sprite"};
  QTest::newRow("two names of one file") << QStringList{"/p/a.sprite", "/p/x/../a.sprite"} << QStringList{"/p/a.sprite"};
  QTest::newRow("ten at most") << twelve << tenNewest;
  QTest::newRow("empty path ignored") << QStringList{"/p/a.sprite", ""} << QStringList{"/p/a.sprite"};
}

void TRecentFilesTest::listKeepsTenNewestEachOnce() {
  QFETCH(QStringList, added);
  QFETCH(QStringList, expected);
  TRecentFiles recent;
  for (const QString& path : added) recent.Add(path);
  QCOMPARE(recent.Paths(), expected);
  // A kept list read back is cleaned the same way (oldest first in `added` is last kept).
  TRecentFiles read;
  QStringList stored = added;
  std::reverse(stored.begin(), stored.end());
  read.SetPaths(stored);
  QCOMPARE(read.Paths(), expected);
}

void TRecentFilesTest::submenuOpensDropsAndClears() {
  TEditorProbe& e = E();
  QVERIFY(!Recent()->menuAction()->isEnabled());
  const QString a = Path(QStringLiteral("a.sprite")), b = Path(QStringLiteral("b&c.sprite"));
  e.SpinEditHeight->setValue(10);
  D().Paths = {a};
  e.MiSaveAs->trigger();
  e.SpinEditHeight->setValue(11);
  D().Paths = {b};
  e.MiSaveAs->trigger();
  QVERIFY(Recent()->menuAction()->isEnabled());
  QCOMPARE(Item("MiRecent1")->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(Path("b&&c.sprite")));
  QCOMPARE(Item("MiRecent2")->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(a));

  // Opening the older one brings its document and moves it to the top.
  Item("MiRecent2")->trigger();
  QCOMPARE(e.ProjectFileName(), a);
  QCOMPARE(e.SpinEditHeight->value(), 10);
  QCOMPARE(Item("MiRecent1")->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(a));

  // With unsaved changes it asks first; No keeps the document.
  e.MarkModified();
  D().Answers = {false};
  Item("MiRecent2")->trigger();
  QCOMPARE(e.ProjectFileName(), a);
  QCOMPARE(D().Sequence().last(), QStringLiteral("question:Open sprite project..."));

  // A file that is gone: the message before any question, and the entry leaves the list.
  QVERIFY(QFile::remove(b));
  D().Shown.clear();
  Item("MiRecent2")->trigger();
  QCOMPARE(D().Sequence(), QStringList{"error:Open sprite project..."});
  QCOMPARE(e.ProjectFileName(), a);
  QVERIFY(!Item("MiRecent2")->isVisible());
  QVERIFY(Item("MiRecent1")->isVisible());

  Item("MiClearRecent")->trigger();
  QVERIFY(!Item("MiRecent1")->isVisible());
  QVERIFY(!Recent()->menuAction()->isEnabled());
  e.SetUpDocument([](TSpriteDocument&) {});  // no question when the window closes
}

QTEST_MAIN(TRecentFilesTest)
#include "recent_files_test.moc"
