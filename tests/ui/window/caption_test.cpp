// The window's title forms and the project taken from the command line at start.

#include <QtTest>
#include <string>
#include <vector>

#include "window/caption.h"
#include "window/startup_file.h"

class TCaptionTest : public QObject {
  Q_OBJECT

 private slots:
  void fourTitleForms();
  void startupFileIsTheFirstArgumentWithProjectExtension_data();
  void startupFileIsTheFirstArgumentWithProjectExtension();
};

// Each expected string shows one rule of BuildCaption. With an empty name and no change flag, only
// the base caption is returned. An empty name with the flag set shows the NoNameFile placeholder.
// The flag adds "* " inside the brackets, before the name.
void TCaptionTest::fourTitleForms() {
  QCOMPARE(BuildCaption(BaseCaption, false, ""), std::string("Deduzu Sprite Editor"));
  QCOMPARE(BuildCaption(BaseCaption, true, ""), std::string("Deduzu Sprite Editor - [* NoNameFile]"));
  QCOMPARE(BuildCaption(BaseCaption, false, "/data/ship.sprite"),
           std::string("Deduzu Sprite Editor - [/data/ship.sprite]"));
  QCOMPARE(BuildCaption(BaseCaption, true, "/data/ship.sprite"),
           std::string("Deduzu Sprite Editor - [* /data/ship.sprite]"));
}

// These rows show that StartupFileName skips the "--reset-settings" option and looks only at the
// first other argument. That argument counts when its last extension is ".sprite", in any letter
// case. A directory name ending in ".sprite", with either slash kind, does not count. When nothing
// matches, the result is an empty string.
void TCaptionTest::startupFileIsTheFirstArgumentWithProjectExtension_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("expected");
  QTest::newRow("no argument") << QStringList{"editor"} << "";
  QTest::newRow("upper case") << QStringList{"editor", "C:\\work\\ship.SPRITE"} << "C:\\work\\ship.SPRITE";
  QTest::newRow("path") << QStringList{"editor", "/home/u/ship.sprite"} << "/home/u/ship.sprite";
  QTest::newRow("later extension") << QStringList{"editor", "ship.sprite.bak"} << "";
  QTest::newRow("short extension") << QStringList{"editor", "ship.spr"} << "";
  QTest::newRow("no extension") << QStringList{"editor", "ship"} << "";
  QTest::newRow("folder, backslash") << QStringList{"editor", "C:\\my.sprite\\ship"} << "";
  QTest::newRow("folder, slash") << QStringList{"editor", "/data/my.sprite/ship"} << "";
  QTest::newRow("extension alone") << QStringList{"editor", ".sprite"} << ".sprite";
  QTest::newRow("only the first argument counts") << QStringList{"editor", "ship.bin", "other.sprite"} << "";
  QTest::newRow("two projects") << QStringList{"editor", "a.sprite", "b.sprite"} << "a.sprite";
  QTest::newRow("reset option first") << QStringList{"editor", "--reset-settings", "a.sprite"} << "a.sprite";
  QTest::newRow("reset option after") << QStringList{"editor", "a.sprite", "--reset-settings"} << "a.sprite";
  QTest::newRow("reset option alone") << QStringList{"editor", "--reset-settings"} << "";
}

// Index 0 holds the program name, as in argv, so each row begins with "editor". The QStringList is
// converted to the std::vector<std::string> that StartupFileName takes.
void TCaptionTest::startupFileIsTheFirstArgumentWithProjectExtension() {
  QFETCH(QStringList, args);
  QFETCH(QString, expected);
  std::vector<std::string> list;
  for (const QString& a : args) list.push_back(a.toStdString());
  QCOMPARE(QString::fromStdString(StartupFileName(list)), expected);
}

// QTEST_APPLESS_MAIN runs without a QApplication, because no widget is created here.
QTEST_APPLESS_MAIN(TCaptionTest)
#include "caption_test.moc"
