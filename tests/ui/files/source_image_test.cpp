// Export source, Export image and Import image through the window: the option dialogs, the
// files they write, and an image import as one step of the history.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSlider>
#include <QtTest>

#include "exchange/source_text.h"
#include "image/png_import.h"
#include "support/document_compare.h"
#include "support/random_fill.h"
#include "support/scripted_dialogs.h"
#include "widgets/spin_edit.h"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void OpenRandomDocument(TEditorProbe& e) {
  e.SetUpDocument([](TSpriteDocument& d) {
    FillRandom(d.Store, 31u, 3);
    d.Settings.FrameCount = 3;
    d.Settings.Width = 18;
    d.Settings.Height = 10;
  });
}

}  // namespace

class TSourceImageTest : public TEditorTestBase {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(MakeEditor()); }
  void cleanup() { QCOMPARE(DropEditor(), 0); }

  void itemsFollowExportInTheFileMenu();
  void exportSourceWritesWhatThePreviewShowed();
  void labelComesFromTheFileName();
  void cancelledDialogsWriteNothing();
  void basicNumberedPastItsLastLineIsRefused_data();
  void basicNumberedPastItsLastLineIsRefused();
  void imageExportAndImportGiveTheDocumentBack();
  void imageImportIsOneStep();
  void undoOfAnImportGivesTheNameBack_data();
  void undoOfAnImportGivesTheNameBack();
  void badImageChangesNothing();
  void oneFilePerFrameNumbersTheFiles();
};

void TSourceImageTest::itemsFollowExportInTheFileMenu() {
  TEditorProbe& e = E();
  const QList<QAction*> items = e.MenuFile->actions();
  const qsizetype at = items.indexOf(e.MiExport);
  QVERIFY(at >= 0 && at + 3 < items.size());
  QCOMPARE(items[at + 1], e.MiExportSource);
  QCOMPARE(items[at + 2], e.MiImportImage);
  QCOMPARE(items[at + 3], e.MiExportImage);
  QCOMPARE(e.MiExportSource->text(), QStringLiteral("Export so&urce..."));
  QCOMPARE(e.MiImportImage->text(), QStringLiteral("Import i&mage..."));
  QCOMPARE(e.MiExportImage->text(), QStringLiteral("Export ima&ge..."));
}

void TSourceImageTest::exportSourceWritesWhatThePreviewShowed() {
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  TSourceOptions options;
  options.Dialect = TSourceDialect::Acme;
  options.Label = "ship";
  options.Base = TNumberBase::Decimal;
  options.ValuesPerLine = 4;  // more lines than the preview shows
  D().SourceChoices = {options};
  const QString path = Path(QStringLiteral("ship.a"));
  D().Paths = {path};
  D().Preview.clear();
  e.MiExportSource->trigger();
  // The preview is taken with the options the dialog opens with; the file with those chosen.
  QCOMPARE(QString::fromUtf8(ReadAll(path)), QString::fromStdString(ExportSourceText(e.Document(), options)));
  QVERIFY(!D().Preview.isEmpty());
  QCOMPARE(e.SourceOptions().Dialect, TSourceDialect::Acme);
  QCOMPARE(D().Sequence(), (QStringList{"options:Export source...", "save:Export source..."}));
  QVERIFY(!e.Modified());  // exporting changes nothing

  // The next export opens with the choices made last and previews their first lines.
  D().SourceChoices = {std::nullopt};
  e.MiExportSource->trigger();
  const QString text = QString::fromStdString(ExportSourceText(e.Document(), options));
  QVERIFY(D().Preview.size() < text.size());
  QVERIFY(text.startsWith(D().Preview));
  QCOMPARE(D().Preview.count(QLatin1Char('\n')), TEditorProbe::SourcePreviewLines);
}

// Without a label of its own the text is labelled after the file it goes to.
void TSourceImageTest::labelComesFromTheFileName() {
  TEditorProbe& e = E();
  QVERIFY(e.SourceOptions().Label.empty());
  TSourceOptions options;
  options.Label.clear();
  D().SourceChoices = {options};
  const QString path = Path(QStringLiteral("ship 2.s"));
  D().Paths = {path};
  e.MiExportSource->trigger();
  options.Label = "ship_2";
  QCOMPARE(QString::fromUtf8(ReadAll(path)), QString::fromStdString(ExportSourceText(e.Document(), options)));
}

// The last line number BASIC takes is 63,999: a text that would go past it is refused before
// a file is asked for, and nothing is written.
void TSourceImageTest::basicNumberedPastItsLastLineIsRefused_data() {
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("step");
  QTest::addColumn<bool>("fits");
  QTest::newRow("the default numbering") << 1000 << 10 << true;
  QTest::newRow("past the last line") << 63999 << 1000 << false;
  QTest::newRow("one step too many") << 63000 << 500 << false;
}

void TSourceImageTest::basicNumberedPastItsLastLineIsRefused() {
  QFETCH(int, first);
  QFETCH(int, step);
  QFETCH(bool, fits);
  TEditorProbe& e = E();
  TSourceOptions options;
  options.Dialect = TSourceDialect::Basic;
  options.BasicFirstLine = first;
  options.BasicStep = step;
  options.HeaderComment = false;
  options.FrameComments = false;
  options.Label = "ship";
  // The default document's one frame of 12 x 24 in the 6-bit mode: 48 bytes, 3 lines of 16.
  D().SourceChoices = {options};
  const QString path = Path(QStringLiteral("ship.bas"));
  if (fits) D().Paths = {path};
  e.MiExportSource->trigger();
  QCOMPARE(D().Sequence(), fits ? (QStringList{"options:Export source...", "save:Export source..."})
                                : (QStringList{"options:Export source...", "error:Export source..."}));
  QCOMPARE(QFile::exists(path), fits);
  if (!fits) QVERIFY(D().Shown[1].Text.contains("63999"));
  if (fits) return;
  // The writer itself refuses too, whatever calls it.
  D().Shown.clear();
  QVERIFY(!e.ExportSource(path, options));
  QCOMPARE(D().Sequence(), QStringList{"error:Export source..."});
  QVERIFY(!QFile::exists(path));
}

void TSourceImageTest::cancelledDialogsWriteNothing() {
  TEditorProbe& e = E();
  D().SourceChoices = {std::nullopt};
  e.MiExportSource->trigger();
  D().ImageExportChoices = {std::nullopt};
  e.MiExportImage->trigger();
  // Nothing unsaved: no question before the options.
  D().ImageImportChoices = {std::nullopt};
  e.MiImportImage->trigger();
  // Unsaved changes: the question first; Yes then a cancelled dialog, or No, import nothing.
  e.MarkModified();
  D().Answers = {true};
  D().ImageImportChoices = {std::nullopt};
  e.MiImportImage->trigger();
  D().Answers = {false};
  e.MiImportImage->trigger();
  QCOMPARE(D().Sequence(), (QStringList{"options:Export source...", "options:Export image...",
                                        "options:Import image...", "question:Import image...",
                                        "options:Import image...", "question:Import image..."}));
  QCOMPARE(e.History().Count(), std::size_t(0));
  QVERIFY(e.Modified());
}

void TSourceImageTest::imageExportAndImportGiveTheDocumentBack() {
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  auto original = std::make_unique<TSpriteDocument>();
  CopyDocument(e.Document(), *original);
  TImageExportChoice choice;
  choice.Png.Layout = TImageLayout::Planes;
  choice.Png.Sheet.Columns = 2;
  choice.Png.Sheet.Spacing = 3;
  D().ImageExportChoices = {choice};
  const QString path = Path(QStringLiteral("sheet.png"));
  D().Paths = {path};
  e.MiExportImage->trigger();
  QVERIFY(QFile::exists(path));
  // The next Export image opens with these choices and previews this very sheet.
  D().ImagePreview = {};
  D().ImageExportChoices = {std::nullopt};
  e.MiExportImage->trigger();
  QCOMPARE(D().ImagePreview.Image, QImage(path).convertToFormat(QImage::Format_ARGB32));

  D().Answers = {true};
  e.MiNew->trigger();
  TPngImportOptions read;
  read.Layout = TImageLayout::Planes;
  read.CellWidth = 2 * 18;
  read.CellHeight = 10;
  read.Spacing = 3;
  D().Answers = {true};
  D().ImageImportChoices = {read};
  D().Paths = {path};
  e.MiImportImage->trigger();
  QCOMPARE(e.SpinEditWidth->value(), 18);
  QCOMPARE(e.SpinEditHeight->value(), 10);
  QCOMPARE(e.SpinEditTotalFrames->value(), 3);
  for (int f = 0; f < 3; ++f)
    for (bool mask : {false, true})
      for (int x = 0; x < 18; ++x)
        for (int y = 0; y < 10; ++y)
          QCOMPARE(e.Store().Pixel(f, mask, x, y), original->Store.Pixel(f, mask, x, y));
  QVERIFY(e.Modified());
  QCOMPARE(e.Window().windowTitle(), QStringLiteral("Deduzu Sprite Editor - [* NoNameFile]"));
}

void TSourceImageTest::imageImportIsOneStep() {
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  TImageExportChoice choice;  // planes, one row
  D().ImageExportChoices = {choice};
  const QString path = Path(QStringLiteral("row.png"));
  D().Paths = {path};
  e.MiExportImage->trigger();

  e.SpinEditHeight->setValue(30);  // a step of its own before the import
  auto before = std::make_unique<TSpriteDocument>();
  CopyDocument(e.Document(), *before);
  TPngImportOptions read;
  read.Layout = TImageLayout::Planes;
  read.CellWidth = 36;
  D().Answers = {true};
  D().ImageImportChoices = {read};
  D().Paths = {path};
  e.MiImportImage->trigger();
  QCOMPARE(e.MiUndo->text(), QStringLiteral("&Undo Import image"));
  QCOMPARE(e.SpinEditHeight->value(), 10);
  auto after = std::make_unique<TSpriteDocument>();
  CopyDocument(e.Document(), *after);
  e.MiUndo->trigger();
  QVERIFY(SameDocument(e.Document(), *before));
  QCOMPARE(e.SpinEditHeight->value(), 30);
  e.MiRedo->trigger();
  QVERIFY(SameDocument(e.Document(), *after));
}

void TSourceImageTest::undoOfAnImportGivesTheNameBack_data() {
  QTest::addColumn<bool>("image");
  QTest::newRow("Import") << false;
  QTest::newRow("Import image") << true;
}

void TSourceImageTest::undoOfAnImportGivesTheNameBack() {
  QFETCH(bool, image);
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  const QString ship = Path(QStringLiteral("ship.sprite"));
  D().Paths = {ship};
  e.MiSaveAs->trigger();
  QVERIFY(!e.Modified());
  const QString named = e.Window().windowTitle();
  QVERIFY(named.contains(QStringLiteral("ship.sprite")));

  const QString data = Path(image ? QStringLiteral("ship.png") : QStringLiteral("ship.bin"));
  D().Paths = {data};
  if (image) {
    D().ImageExportChoices = {TImageExportChoice{}};
    e.MiExportImage->trigger();
    TPngImportOptions read;
    read.Layout = TImageLayout::Planes;
    read.CellWidth = 36;
    D().ImageImportChoices = {read};
  } else {
    e.MiExport->trigger();
    D().Answers = {true};
  }
  D().Paths = {data};
  if (image)
    e.MiImportImage->trigger();
  else
    e.MiImport->trigger();
  QVERIFY(QFile::exists(data));
  QCOMPARE(e.History().Count(), std::size_t(1));
  QCOMPARE(e.ProjectFileName(), QString());
  QVERIFY(e.Modified());

  e.MiUndo->trigger();
  QCOMPARE(e.ProjectFileName(), ship);
  QVERIFY(!e.Modified());
  QCOMPARE(e.Window().windowTitle(), named);
  e.MiRedo->trigger();
  QCOMPARE(e.ProjectFileName(), QString());
  QVERIFY(e.Modified());

  // Saved under another name after the import: undoing it keeps that name, with the change unsaved.
  const QString other = Path(QStringLiteral("other.sprite"));
  D().Paths = {other};
  e.MiSaveAs->trigger();
  e.MiUndo->trigger();
  QCOMPARE(e.ProjectFileName(), other);
  QVERIFY(e.Modified());
}

void TSourceImageTest::badImageChangesNothing() {
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  auto before = std::make_unique<TSpriteDocument>();
  CopyDocument(e.Document(), *before);
  const QString path = Path(QStringLiteral("not.png"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("SPRJ and not a PNG at all");
  file.close();
  D().Answers = {true};
  D().ImageImportChoices = {TPngImportOptions{}};
  D().Paths = {path};
  e.MiImportImage->trigger();
  QCOMPARE(D().Sequence().last(), QStringLiteral("error:Import image..."));
  QVERIFY(!D().Shown.back().Text.isEmpty());
  QVERIFY(SameDocument(e.Document(), *before));
  QCOMPARE(e.History().Count(), std::size_t(0));
  QVERIFY(!e.Modified());
}

void TSourceImageTest::oneFilePerFrameNumbersTheFiles() {
  TEditorProbe& e = E();
  OpenRandomDocument(e);
  TImageExportChoice choice;
  choice.Png.OneFilePerFrame = true;
  D().ImageExportChoices = {choice};
  D().Paths = {Path(QStringLiteral("ship.png"))};
  e.MiExportImage->trigger();
  for (const char* name : {"ship_001.png", "ship_002.png", "ship_003.png"}) QVERIFY2(QFile::exists(Path(name)), name);
  QVERIFY(!QFile::exists(Path(QStringLiteral("ship_004.png"))));
}

QTEST_MAIN(TSourceImageTest)
#include "source_image_test.moc"
