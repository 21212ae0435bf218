// What the editor keeps between runs in its settings file: each value set in one window is
// there in the next window started with the same file; a missing, damaged or reset file gives
// first-start defaults; the first start shows the whole canvas at 200 %.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "session/view_state.h"
#include "support/scripted_dialogs.h"
#include "widgets/spin_edit.h"

namespace {

bool SameSource(const TSourceOptions& a, const TSourceOptions& b) {
  return a.Dialect == b.Dialect && a.Label == b.Label && a.ValuesPerLine == b.ValuesPerLine && a.Base == b.Base &&
         a.HeaderComment == b.HeaderComment && a.FrameComments == b.FrameComments && a.FrameLabels == b.FrameLabels &&
         a.BasicFirstLine == b.BasicFirstLine && a.BasicStep == b.BasicStep;
}

bool SameImageExport(const TImageExportChoice& a, const TImageExportChoice& b) {
  return a.Format == b.Format && a.Png.Layout == b.Png.Layout && a.Png.Sheet.Columns == b.Png.Sheet.Columns &&
         a.Png.Sheet.Spacing == b.Png.Sheet.Spacing && a.Png.OneFilePerFrame == b.Png.OneFilePerFrame &&
         a.Png.Ink == b.Png.Ink && a.Gif.DelayCentiseconds == b.Gif.DelayCentiseconds && a.Gif.Scale == b.Gif.Scale &&
         a.Gif.Background == b.Gif.Background && a.Gif.Ink == b.Gif.Ink;
}

bool SameImageImport(const TPngImportOptions& a, const TPngImportOptions& b) {
  return a.Layout == b.Layout && a.CellWidth == b.CellWidth && a.CellHeight == b.CellHeight && a.Spacing == b.Spacing &&
         a.DarkInk == b.DarkInk;
}

// The choices a first window makes, none of them a default.
TSourceOptions ChosenSource() {
  TSourceOptions o;
  o.Dialect = TSourceDialect::Basic;
  o.Label = "ship, \"big\"";
  o.ValuesPerLine = 8;
  o.Base = TNumberBase::Binary;
  o.HeaderComment = false;
  o.FrameComments = false;
  o.FrameLabels = true;
  o.BasicFirstLine = 200;
  o.BasicStep = 5;
  return o;
}

TImageExportChoice ChosenImageExport() {
  TImageExportChoice c;
  c.Format = TImageFormat::Gif;
  c.Png.Layout = TImageLayout::Alpha;
  c.Png.Sheet = {3, 5};
  c.Png.Ink = 0xFFC020;
  c.Gif.DelayCentiseconds = 7;
  c.Gif.Scale = 3;
  c.Gif.Background = 0x203080;
  c.Gif.Ink = 0x00FF7F;
  return c;
}

TPngImportOptions ChosenImageImport() {
  TPngImportOptions o;
  o.Layout = TImageLayout::Planes;
  o.CellWidth = 36;
  o.CellHeight = 10;
  o.Spacing = 3;
  o.DarkInk = true;
  return o;
}

QStringList RecentItems(TEditorProbe& e) {
  QStringList texts;
  for (QAction* a : e.Window().findChild<QMenu*>(QStringLiteral("MiOpenRecent"))->actions())
    if (a->objectName().startsWith(QLatin1String("MiRecent"))) texts << a->text();
  return texts;
}

}  // namespace

class TRememberedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init before each test function, so every test starts from a new empty folder with
  // no settings file unless it writes one.
  void init() {
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
  }
  // Resetting the pointer deletes the temporary folder with everything the editor wrote into it,
  // so no settings carry over from one test to the next.
  void cleanup() { FDir.reset(); }

  void everythingComesBackInTheNextWindow();
  void firstStartDefaults_data();
  void firstStartDefaults();
  void valuesOutOfRangeFallBackOneByOne();
  void firstStartShowsTheWholeCanvasAt200();

 private:
  QString Path(const QString& name) const { return FDir->filePath(name); }
  // The config subfolder does not exist in a fresh folder, so a test that never calls
  // WriteSettings relies on the editor creating it when it saves its settings on close.
  QString SettingsFile() const { return Path(QStringLiteral("config/settings.ini")); }
  // Writes `text` as the settings file.
  void WriteSettings(const QByteArray& text) {
    // QFile::open does not create missing folders, so the config folder is made first.
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  std::unique_ptr<QTemporaryDir> FDir;
};

// The first editor sets every remembered value away from its default and is destroyed; a second
// editor started on the same settings file must then show each of them again.
void TRememberedSettingsTest::everythingComesBackInTheNextWindow() {
  // Each kind of file goes to its own folder, so the per-kind folder check at the end can tell the
  // kinds apart.
  for (const char* folder : {"src", "img", "proj", "data"}) QVERIFY(QDir(FDir->path()).mkpath(folder));
  const QString project = Path(QStringLiteral("proj/ship.sprite"));
  QRect geometry;
  {
    TScriptedEditor first;
    TEditorProbe& e = *first;
    TScriptedDialogs& d = *first.Dialogs;
    e.UseSettingsFile(SettingsFile());
    // 400 % reads back as zoom 48, twice the first-start zoom of 24 that stands for 200 %.
    e.MiView400->trigger();
    e.CheckBoxGrid->setChecked(true);
    e.SpinEditGridX->setValue(4);
    e.SpinEditGridY->setValue(9);
    e.MiOnionSkin->trigger();
    e.TbMirrorHorizontal->trigger();
    e.TbMirrorVertical->trigger();
    e.TbFill->trigger();
    e.SpinEditFps->setValue(25);
    e.CbPlayMode->setCurrentIndex(1);
    e.CbPreviewScale->setCurrentIndex(4);
    e.CbPreviewBackground->setCurrentIndex(2);
    e.Window().show();
    // The size is set after show so that the window is not resized again when it is first shown;
    // only this size, not the position, is compared in the next window.
    e.Window().resize(760, 540);
    QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
    e.MiPreview->trigger();
    geometry = e.Window().geometry();

    // Each scripted list is set just before the menu item whose dialogs answer from it: first the
    // options dialog's choice, then the file path.
    d.SourceChoices = {ChosenSource()};
    d.Paths = {Path(QStringLiteral("src/ship.bas"))};
    e.MiExportSource->trigger();
    d.ImageExportChoices = {ChosenImageExport()};
    d.Paths = {Path(QStringLiteral("img/ship.gif"))};
    e.MiExportImage->trigger();
    d.ImageImportChoices = {ChosenImageImport()};
    d.Paths = {QString()};  // cancelled at the file: the options stay chosen
    e.MiImportImage->trigger();
    d.Paths = {Path(QStringLiteral("data/ship.bin"))};
    e.MiExport->trigger();
    d.Paths = {project};
    // Saving last puts the project in the recent list and records the project folder that Open
    // must use later.
    e.MiSaveAs->trigger();
    QVERIFY(QFile::exists(project));
    QCOMPARE(d.Unexpected, 0);
    // close returns true only if the window really closed; closing is also when the settings file
    // is written, as the next check shows.
    QVERIFY(e.Window().close());
  }
  QVERIFY(QFile::exists(SettingsFile()));

  TScriptedEditor second;
  TEditorProbe& e = *second;
  TScriptedDialogs& d = *second.Dialogs;
  e.UseSettingsFile(SettingsFile());
  // 48 is the zoom that 400 % stands for, as set in the first window.
  QCOMPARE(e.Zoom(), 48);
  QVERIFY(e.MiView400->isChecked());
  QVERIFY(e.CheckBoxGrid->isChecked());
  QCOMPARE(e.SpinEditGridX->value(), 4);
  QCOMPARE(e.SpinEditGridY->value(), 9);
  QVERIFY(e.MiOnionSkin->isChecked());
  QCOMPARE(e.Mirror(), mmBoth);
  QVERIFY(e.TbMirrorHorizontal->isChecked() && e.TbMirrorVertical->isChecked());
  QCOMPARE(e.Tool(), dtFill);
  QVERIFY(e.TbFill->isChecked());
  QCOMPARE(e.SpinEditFps->value(), 25);
  QCOMPARE(e.CbPlayMode->currentIndex(), 1);
  QCOMPARE(e.CbPreviewScale->currentIndex(), 4);
  QCOMPARE(e.CbPreviewBackground->currentIndex(), 2);
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  // Only the size is compared, since the position of a new window is left to the window manager.
  QCOMPARE(e.Window().size(), geometry.size());
  QVERIFY(e.Window().findChild<QWidget*>(QStringLiteral("DockPreview"))->isVisible());

  QVERIFY(SameSource(e.SourceOptions(), ChosenSource()));
  // No choice is given, so nothing is exported; the test only reads the options the dialog was
  // offered, which must be those remembered from the first window.
  d.ImageExportChoices = {std::nullopt};
  e.MiExportImage->trigger();
  QVERIFY(d.OfferedImageExport && SameImageExport(*d.OfferedImageExport, ChosenImageExport()));
  d.ImageImportChoices = {std::nullopt};
  e.MiImportImage->trigger();
  QVERIFY(d.OfferedImageImport && SameImageImport(*d.OfferedImageImport, ChosenImageImport()));

  // Each kind of file's dialog opens in the folder that kind was last used in.
  const struct {
    QAction* item;
    const char* folder;
  } kinds[] = {{e.MiOpen, "proj"}, {e.MiImport, "data"}, {e.MiExportSource, "src"}};
  d.Answers = {true};  // Import's question
  d.SourceChoices = {ChosenSource()};
  for (const auto& kind : kinds) {
    d.Shown.clear();
    // An empty path cancels each file dialog, so nothing is opened or written while the folders
    // are checked.
    d.Paths = {QString()};
    // The scripted answers are set again on each pass so that Import's question and the source
    // options dialog find an answer whatever came before.
    if (kind.item == e.MiImport) d.Answers = {true};
    if (kind.item == e.MiExportSource) d.SourceChoices = {ChosenSource()};
    kind.item->trigger();
    // The remembered folder comes back with a trailing slash.
    QCOMPARE(d.Shown.back().Setup.Directory, Path(QString::fromLatin1(kind.folder)) + QLatin1Char('/'));
  }
  // Only the saved project appears, numbered with an accelerator and shown with the platform's
  // separators; the exported files do not enter the list.
  QCOMPARE(RecentItems(e), QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(project)});
  QCOMPARE(d.Unexpected, 0);
}

// No file, a file that is not settings at all, and a good file with the reset option: each
// starts as the first start does.
void TRememberedSettingsTest::firstStartDefaults_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<bool>("reset");
  // A valid settings file whose values all differ from the first-start ones, so a row that keeps
  // it is told apart from one that falls back.
  const QByteArray good = "[General]\nversion=1\n[view]\nzoom=96\nonionSkin=true\ntool=4\n"
                          "[recent]\nfiles=/tmp/a.sprite\n[preview]\nfps=33\n";
  QTest::newRow("no file") << QByteArray() << false;
  QTest::newRow("binary noise") << QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe[view\nzoom=\x01\x02", 24) << false;
  // A readable file with a version other than 1 is treated as having no settings at all, even
  // though its zoom value is valid.
  QTest::newRow("another program's version") << QByteArray("[General]\nversion=7\n[view]\nzoom=96\n") << false;
  // The same good file that the last row keeps, but with reset asked for, so only the reset option
  // can make it fall back.
  QTest::newRow("reset") << good << true;
  QTest::newRow("good file, as a check of the rows above") << good << false;
}

void TRememberedSettingsTest::firstStartDefaults() {
  QFETCH(QByteArray, file);
  QFETCH(bool, reset);
  if (!file.isEmpty()) WriteSettings(file);
  // For example, the reset row gives false because reset is true, the version-7 row because it
  // lacks "version=1", and only the last row gives true.
  const bool kept = !reset && file.contains("version=1");
  TScriptedEditor editor;
  TEditorProbe& e = *editor;
  e.UseSettingsFile(SettingsFile(), reset);
  // The fallback values are the first-start ones: zoom 24, no onion skin, the pencil, 10 frames
  // per second and no recent files.
  QCOMPARE(e.Zoom(), kept ? 96 : 24);
  QCOMPARE(e.MiOnionSkin->isChecked(), kept);
  QCOMPARE(e.Tool(), kept ? dtFill : dtPencil);
  QCOMPARE(e.SpinEditFps->value(), kept ? 33 : 10);
  QCOMPARE(RecentItems(e).size(), kept ? 1 : 0);
  // With no recent files the Open Recent submenu is disabled, not merely empty.
  QCOMPARE(e.Window().findChild<QMenu*>(QStringLiteral("MiOpenRecent"))->menuAction()->isEnabled(), kept);
  // Closing writes a good file again.
  QVERIFY(e.Window().close());
  // QSettings reads keys of the [General] section as top-level keys, so "version" needs no group
  // prefix.
  QSettings written(SettingsFile(), QSettings::IniFormat);
  QCOMPARE(written.value("version").toInt(), 1);
  // In the reset row this is 24, so the good file written before the run has been overwritten by
  // the defaults.
  QCOMPARE(written.value("view/zoom").toInt(), kept ? 96 : 24);
}

// One settings file mixes bad values with good ones in the same groups; each bad value must fall
// back to its own default while its good neighbours are kept.
void TRememberedSettingsTest::valuesOutOfRangeFallBackOneByOne() {
  WriteSettings(
      "[General]\nversion=1\n"
      "[view]\nzoom=7\ngrid=maybe\ngridX=17\ngridY=3\nmirror=-1\ntool=7\nonionSkin=true\n"
      "[preview]\nfps=0\nmode=2\nscale=9\nbackground=1\n"
      "[source]\ndialect=tasm\nvaluesPerLine=257\nbase=2\nbasicFirstLine=64000\nbasicStep=0\nlabel=ok\n"
      "[imageExport]\nformat=bmp\nink=1000000\ngifInk=00ff00\ngifScale=9\n"
      "[folders]\nproject=/no/such/folder/\n");
  TScriptedEditor editor;
  TEditorProbe& e = *editor;
  TScriptedDialogs& d = *editor.Dialogs;
  e.UseSettingsFile(SettingsFile());
  const TViewState defaults;
  QCOMPARE(e.Zoom(), defaults.Zoom);
  QCOMPARE(e.CheckBoxGrid->isChecked(), defaults.Grid.Shown);
  QCOMPARE(e.SpinEditGridX->value(), defaults.Grid.X);
  // gridY=3 survives although gridX=17 beside it is rejected.
  QCOMPARE(e.SpinEditGridY->value(), 3);
  QCOMPARE(e.Mirror(), defaults.Mirror);
  QCOMPARE(e.Tool(), defaults.Tool);
  QVERIFY(e.MiOnionSkin->isChecked());
  QCOMPARE(e.SpinEditFps->value(), 10);
  QCOMPARE(e.CbPlayMode->currentIndex(), 0);
  QCOMPARE(e.CbPreviewBackground->currentIndex(), 1);
  const TSourceOptions source = e.SourceOptions();
  const TSourceOptions sourceDefaults;
  QCOMPARE(source.Dialect, sourceDefaults.Dialect);
  QCOMPARE(source.ValuesPerLine, sourceDefaults.ValuesPerLine);
  QCOMPARE(source.Base, TNumberBase::Binary);
  QCOMPARE(source.BasicFirstLine, sourceDefaults.BasicFirstLine);
  QCOMPARE(source.BasicStep, sourceDefaults.BasicStep);
  QCOMPARE(source.Label, std::string("ok"));
  d.ImageExportChoices = {std::nullopt};
  e.MiExportImage->trigger();
  const TImageExportChoice exportDefaults;
  QVERIFY(d.OfferedImageExport);
  QCOMPARE(d.OfferedImageExport->Format, exportDefaults.Format);
  QCOMPARE(d.OfferedImageExport->Png.Ink, exportDefaults.Png.Ink);
  // A colour written as six hex digits without a prefix is accepted.
  QCOMPARE(d.OfferedImageExport->Gif.Ink, 0x00FF00u);
  QCOMPARE(d.OfferedImageExport->Gif.Scale, exportDefaults.Gif.Scale);
  d.Paths = {QString()};
  e.MiOpen->trigger();
  // A remembered folder that does not exist gives an empty starting folder rather than the missing
  // path.
  QCOMPARE(d.Shown.back().Setup.Directory, QString());
  QCOMPARE(d.Unexpected, 0);
}

// The default sprite at 200 %, both panes in view without scrolling, unless the screen is too
// small: then the window takes the screen's free area in that direction.
void TRememberedSettingsTest::firstStartShowsTheWholeCanvasAt200() {
  TScriptedEditor editor;
  TEditorProbe& e = *editor;
  e.UseSettingsFile(SettingsFile());
  // With no settings file the editor starts at zoom 24, the 200 % first start.
  QCOMPARE(e.Zoom(), 24);
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  const auto* area = e.Window().findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
  // The canvas widget's size is compared with the viewport's to tell whether the scroll area would
  // need to scroll.
  const QSize canvas = area->widget()->size();
  const QSize shown = area->viewport()->size();
  const QRect free = e.Window().screen()->availableGeometry();
  const QRect frame = e.Window().frameGeometry();
  // On failure the message gives the frame's position and size and the screen's free size.
  QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(free.width()).arg(free.height())));
  // Each direction passes either because the whole canvas fits or because the window already fills
  // the free area that way.
  QVERIFY(canvas.width() <= shown.width() || frame.width() == free.width());
  QVERIFY(canvas.height() <= shown.height() || frame.height() == free.height());
  // Larger than the old first start of 617 wide, which cut the mask pane off.
  QVERIFY(e.Window().width() > 617);
}

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TRememberedSettingsTest)
#include "remembered_settings_test.moc"
