// The File commands through the real window: the questions and when they come, the file
// dialogs' set-ups, the document's identity and title after each command, and closing.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "exchange/project_document.h"
#include "files/file_io.h"
#include "widgets/radio_group.h"
#include "support/scripted_dialogs.h"
#include "widgets/spin_edit.h"

namespace {

const QString Base = QStringLiteral("Deduzu Sprite Editor");
const QString ProjectFilter = QStringLiteral("sprite project (*.sprite)|*.sprite|all files (*.*)|*.*");
const QString ImportFilter = QStringLiteral("binary sprite files (*.bin;*.dat)|*.bin;*.dat|all files (*.*)|*.*");
const QString ExportFilter =
    QStringLiteral("binary sprite file (*.bin)|*.bin|binary sprite file (*.dat)|*.dat|raw file (*.*)|*.*");
const QString LoseChanges = QStringLiteral("All unsaved changes will be lost!\nAre you sure?");

bool PlaneIsClear(const TSpriteStore& s, int frame, bool mask) {
  for (int x = 0; x < MaxSide; ++x)
    for (int y = 0; y < MaxSide; ++y)
      if (s.Pixel(frame, mask, x, y)) return false;
  return true;
}

void CompareSetup(const TFileDialogSetup& s, const QString& title, const QString& filter, const QString& suffix,
                  const QString& name, const QString& dir) {
  QCOMPARE(s.Title, title);
  QCOMPARE(s.Filter, filter);
  QCOMPARE(s.DefaultSuffix, suffix);
  QCOMPARE(s.FileName, name);
  QCOMPARE(s.Directory, dir);
}

}  // namespace

class TFileCommandsTest : public TEditorTestBase {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ctrlSWithoutChangesDoesNothing();
  void ctrlSWithChangesAndNoPathOpensSaveAs();
  void saveAsWithoutChangesStillWrites();
  void saveWritesToTheNamedFileWithoutADialog();
  void newAnsweredNoKeepsEverything();
  void newClearsTheDocumentAndKeepsTheSettings();
  void importAsksBeforeItsDialog();
  void importAndExportDialogsStartFromTheDataFile();
  void exportLeavesTheTitleAlone();
  void openAsksOnlyWithUnsavedChanges();
  void openDialogStartsFromTheProject();
  void closeWithoutChangesClosesAtOnce();
  void closeWithChangesAsks_data();
  void closeWithChangesAsks();
  void closeWithSave_data();
  void closeWithSave();

};

void TFileCommandsTest::init() {
  QVERIFY(MakeEditor());
}

void TFileCommandsTest::cleanup() {
  QCOMPARE(DropEditor(), 0);
}

void TFileCommandsTest::ctrlSWithoutChangesDoesNothing() {
  E().Window().show();
  E().Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&E().Window()));
  QTest::keyClick(&E().Window(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(D().Shown.empty());
  // Also for a named document, and when called directly.
  E().SetProjectFileName(Path("a.sprite"));
  QTest::keyClick(&E().Window(), Qt::Key_S, Qt::ControlModifier);
  E().MiSaveClick(E().MiSave);
  QVERIFY(D().Shown.empty());
  QVERIFY(!QFile::exists(Path("a.sprite")));
}

void TFileCommandsTest::ctrlSWithChangesAndNoPathOpensSaveAs() {
  E().Window().show();
  E().Window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&E().Window()));
  E().SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(0, false, 1, 1, 1); });
  E().MarkModified();
  const QString title = E().Window().windowTitle();
  D().Paths = {QString()};  // cancelled
  QTest::keyClick(&E().Window(), Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(D().Sequence(), QStringList{"save:Save sprite project..."});
  CompareSetup(D().Shown[0].Setup, "Save sprite project...", ProjectFilter, "sprite", "", "");
  QVERIFY(E().Modified());
  QVERIFY(E().ProjectFileName().isEmpty());
  QCOMPARE(E().Window().windowTitle(), title);
  QVERIFY(QDir(FDir->path()).isEmpty());
}

void TFileCommandsTest::saveAsWithoutChangesStillWrites() {
  const QString path = Path("ship.sprite");
  D().Paths = {path};
  E().MiSaveAs->trigger();
  QVERIFY(QFile::exists(path));
  QCOMPARE(QFileInfo(path).size(), 16);  // an empty document
  QCOMPARE(E().ProjectFileName(), path);
  QVERIFY(!E().Modified());
  QCOMPARE(E().Window().windowTitle(), Base + " - [" + path + "]");
  QVERIFY(!E().MiSave->isEnabled());
  // Save as always starts with an empty name, even for a named document, in the folder the
  // last project was written to.
  D().Paths = {QString()};
  E().MiSaveAs->trigger();
  CompareSetup(D().Shown[1].Setup, "Save sprite project...", ProjectFilter, "sprite", "",
               QFileInfo(path).absolutePath() + "/");
  QCOMPARE(E().ProjectFileName(), path);
}

void TFileCommandsTest::saveWritesToTheNamedFileWithoutADialog() {
  const QString path = Path("ship.sprite");
  D().Paths = {path};
  E().MiSaveAs->trigger();
  E().SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(0, false, 0, 0, 1); });
  E().MarkModified();
  QVERIFY(E().MiSave->isEnabled());
  QCOMPARE(E().Window().windowTitle(), Base + " - [* " + path + "]");
  E().MiSave->trigger();
  QCOMPARE(D().Sequence(), QStringList{"save:Save sprite project..."});  // only Save as's
  QVERIFY(!E().Modified());
  QCOMPARE(E().Window().windowTitle(), Base + " - [" + path + "]");
  QVERIFY(QFileInfo(path).size() > 16);  // the pixel is in the file
}

void TFileCommandsTest::newAnsweredNoKeepsEverything() {
  E().SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(2, true, 5, 5, 1); });
  E().SpinEditTotalFrames->setValue(3);
  E().SetProjectFileName(Path("x.sprite"));
  const QString title = E().Window().windowTitle();
  D().Answers = {false};
  E().MiNew->trigger();
  QCOMPARE(D().Sequence(), QStringList{"question:New sprite collection..."});
  QCOMPARE(D().Shown[0].Text, LoseChanges);
  QCOMPARE(E().SpinEditTotalFrames->value(), 3);
  QCOMPARE(E().Store().Pixel(2, true, 5, 5), 1);
  QCOMPARE(E().Window().windowTitle(), title);
  QVERIFY(E().Modified());
}

void TFileCommandsTest::newClearsTheDocumentAndKeepsTheSettings() {
  TEditorProbe& e = E();
  e.SetUpDocument([](TSpriteDocument& d) {
    d.Store.SetPixel(2, false, 3, 3, 1);
    d.Store.SetPixel(4, true, 63, 99, 1);
    d.Store.SetPixel(127, false, 239, 239, 1);  // hidden
  });
  TClip buffer = ClearClip(MaxSide, MaxSide);
  buffer.Pixels[7 * MaxSide + 7] = 1;
  e.SetCopyBuffer(buffer);
  e.RadioGroupMode->SetItemIndex(1);
  e.SpinEditWidth->setValue(64);
  e.SpinEditHeight->setValue(100);
  e.CheckBoxGrid->setChecked(true);
  e.MiView200->trigger();
  e.SpinEditTotalFrames->setValue(5);
  e.SliderFrame->setValue(3);
  e.SetDataFileName(Path("data.bin"));
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  e.ScrollBox->verticalScrollBar()->setValue(200);
  e.ScrollBox->horizontalScrollBar()->setValue(200);
  QVERIFY(e.ScrollBox->verticalScrollBar()->value() > 0);
  e.ProcessRedrawQueue();

  D().Answers = {true};
  e.MiNew->trigger();
  QCOMPARE(e.SpinEditTotalFrames->value(), 1);
  QCOMPARE(e.SliderFrame->value(), 1);
  QCOMPARE(e.SliderFrame->maximum(), 1);
  QCOMPARE(e.CurrentFrame(), 0);
  QCOMPARE(e.LblFrameNum->text(), QStringLiteral("1"));
  for (QWidget* b : {(QWidget*)e.BtnPrev, (QWidget*)e.BtnNext, (QWidget*)e.BtnMoveLeft, (QWidget*)e.BtnMoveRight})
    QVERIFY(!b->isEnabled());
  for (int f : {0, 2, 4, 127})
    for (bool mask : {false, true}) QVERIFY(PlaneIsClear(e.Store(), f, mask));
  QCOMPARE(e.Window().windowTitle(), Base);
  QVERIFY(!e.Modified());
  QVERIFY(e.ProjectFileName().isEmpty());
  QCOMPARE(e.ScrollBox->verticalScrollBar()->value(), 0);
  QCOMPARE(e.ScrollBox->horizontalScrollBar()->value(), 0);
  QVERIFY(std::count(e.PendingRedraws().begin(), e.PendingRedraws().end(), rtFull) >= 1);
  // Kept: settings, zoom, grid, data file and copy buffer.
  QCOMPARE(e.RadioGroupMode->ItemIndex(), 1);
  QCOMPARE(e.Width(), 64);
  QCOMPARE(e.Height(), 100);
  QVERIFY(e.CheckBoxGrid->isChecked());
  QCOMPARE(e.Zoom(), 24);
  QCOMPARE(e.DataFileName(), Path("data.bin"));
  QCOMPARE(e.CopyBuffer().Pixels[7 * MaxSide + 7], 1);
  QCOMPARE(e.LblBinDataSizeVal->text(), QStringLiteral("1600 bytes"));

  // Asked every time, also without unsaved changes.
  D().Answers = {false};
  e.MiNew->trigger();
  QCOMPARE(D().Sequence(), (QStringList{"question:New sprite collection...", "question:New sprite collection..."}));
}

void TFileCommandsTest::importAsksBeforeItsDialog() {
  TEditorProbe& e = E();
  e.SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(0, false, 0, 0, 1); });
  D().Answers = {false};
  e.MiImport->trigger();
  QCOMPARE(D().Sequence(), QStringList{"question:Import sprite..."});
  QCOMPARE(D().Shown[0].Text, QStringLiteral("Are you sure that settings correspond to your binary sprite file?\n"
                                             "All unsaved changes will be lost!"));
  // Yes, then cancelled: nothing changes either.
  D().Answers = {true};
  D().Paths = {QString()};
  e.MiImport->trigger();
  QCOMPARE(D().Sequence(),
           (QStringList{"question:Import sprite...", "question:Import sprite...", "open:Import sprite data..."}));
  QCOMPARE(e.Store().Pixel(0, false, 0, 0), 1);
  QVERIFY(!e.Modified());
  QCOMPARE(e.Window().windowTitle(), Base);
  QVERIFY(e.DataFileName().isEmpty());
}

// The two commands of raw data share the remembered path; each dialog keeps its own filter,
// title and extension.
void TFileCommandsTest::importAndExportDialogsStartFromTheDataFile() {
  TEditorProbe& e = E();
  D().Answers = {true};
  D().Paths = {QString(), QString()};
  e.MiImport->trigger();
  e.MiExport->trigger();
  CompareSetup(D().Shown[1].Setup, "Import sprite data...", ImportFilter, "", "", "");
  CompareSetup(D().Shown[2].Setup, "Export sprite data...", ExportFilter, "bin", "", "");

  const QString data = Path("ship.bin");
  D().Paths = {data};
  e.MiExport->trigger();
  QCOMPARE(e.DataFileName(), data);
  D().Answers = {true};
  D().Paths = {QString(), QString()};
  e.MiImport->trigger();
  e.MiExport->trigger();
  const QString dir = QDir(FDir->path()).absolutePath() + "/";
  CompareSetup(D().Shown[5].Setup, "Import sprite data...", ImportFilter, "", "ship.bin", dir);
  CompareSetup(D().Shown[6].Setup, "Export sprite data...", ExportFilter, "bin", "ship.bin", dir);
}

void TFileCommandsTest::exportLeavesTheTitleAlone() {
  TEditorProbe& e = E();
  const QString path = Path("ship.bin");
  D().Paths = {path};
  e.MiExport->trigger();
  QCOMPARE(QFileInfo(path).size(), 96);  // what the read-out says
  QCOMPARE(e.Window().windowTitle(), Base);
  QVERIFY(!e.Modified());
  QVERIFY(!e.MiSave->isEnabled());
  // With unsaved changes they stay.
  e.MarkModified();
  D().Paths = {path};
  e.MiExport->trigger();
  QVERIFY(e.Modified());
  QCOMPARE(e.Window().windowTitle(), Base + " - [* NoNameFile]");
}

// Opening with unsaved changes asks before the dialog; without, it goes straight to it.
void TFileCommandsTest::openAsksOnlyWithUnsavedChanges() {
  TEditorProbe& e = E();
  e.SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(0, false, 4, 4, 1); });
  e.MarkModified();
  D().Answers = {false};
  e.MiOpen->trigger();
  QCOMPARE(D().Sequence(), QStringList{"question:Open sprite project..."});
  QCOMPARE(D().Shown[0].Text, LoseChanges);
  QVERIFY(e.Modified());
  QCOMPARE(e.Store().Pixel(0, false, 4, 4), 1);

  // Yes: the dialog, then the project replaces the document.
  const QString path = Path("empty.sprite");
  {
    TScriptedEditor other;
    other.Dialogs->Paths = {path};
    other->MiSaveAs->trigger();
  }
  D().Answers = {true};
  D().Paths = {path};
  e.MiOpen->trigger();
  QCOMPARE(D().Sequence(),
           (QStringList{"question:Open sprite project...", "question:Open sprite project...", "open:Open sprite project..."}));
  QCOMPARE(e.Store().Pixel(0, false, 4, 4), 0);
  QVERIFY(!e.Modified());
  QCOMPARE(e.Window().windowTitle(), Base + " - [" + path + "]");

  // No unsaved changes: no question.
  D().Shown.clear();
  D().Paths = {QString()};
  e.MiOpen->trigger();
  QCOMPARE(D().Sequence(), QStringList{"open:Open sprite project..."});
}

void TFileCommandsTest::openDialogStartsFromTheProject() {
  TEditorProbe& e = E();
  D().Paths = {QString()};
  e.MiOpen->trigger();
  CompareSetup(D().Shown[0].Setup, "Open sprite project...", ProjectFilter, "sprite", "", "");
  const QString path = Path("ship.sprite");
  D().Paths = {path, QString()};
  e.MiSaveAs->trigger();
  e.MiOpen->trigger();
  CompareSetup(D().Shown[2].Setup, "Open sprite project...", ProjectFilter, "sprite", "ship.sprite",
               QDir(FDir->path()).absolutePath() + "/");
}

void TFileCommandsTest::closeWithoutChangesClosesAtOnce() {
  TEditorProbe& e = E();
  e.Window().show();
  QVERIFY(e.Window().close());
  QVERIFY(!e.Window().isVisible());
  QVERIFY(D().Shown.empty());
}

void TFileCommandsTest::closeWithChangesAsks_data() {
  QTest::addColumn<bool>("byExit");
  QTest::newRow("closing the window") << false;
  QTest::newRow("File > Exit") << true;
}

void TFileCommandsTest::closeWithChangesAsks() {
  QFETCH(bool, byExit);
  TEditorProbe& e = E();
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  e.SetUpDocument([](TSpriteDocument& d) { d.Store.SetPixel(0, false, 2, 2, 1); });
  e.MarkModified();

  const QString title = e.Window().windowTitle();
  auto close = [&] {
    if (byExit)
      e.MiExit->trigger();
    else
      e.Window().close();
  };
  D().Choices = {1};  // No
  close();
  QVERIFY(e.Window().isVisible());
  QCOMPARE(D().Sequence(), QStringList{"question:Deduzu Sprite Editor"});
  QCOMPARE(D().Shown[0].Text, QStringLiteral("Do you want to quit?\nAll unsaved changes will be lost!"));
  QCOMPARE(D().Shown[0].Buttons, (QStringList{"&Yes", "&No", "&Save"}));
  QCOMPARE(D().Shown[0].DefaultButton, 1);
  QVERIFY(e.Modified());
  QCOMPARE(e.Window().windowTitle(), title);
  QCOMPARE(e.Store().Pixel(0, false, 2, 2), 1);

  D().Choices = {0};  // Yes
  close();
  QVERIFY(!e.Window().isVisible());
}

// Save on the way out: an unnamed document asks for a name first; a cancelled dialog or a
// refused write keeps the window open with its changes, a saved document closes.
void TFileCommandsTest::closeWithSave_data() {
  QTest::addColumn<bool>("named");
  QTest::addColumn<QString>("chosen");  // the Save as dialog's answer; empty: cancelled
  QTest::addColumn<bool>("closes");
  QTest::newRow("named") << true << QString() << true;
  QTest::newRow("unnamed, saved as") << false << "ship.sprite" << true;
  QTest::newRow("unnamed, dialog cancelled") << false << QString() << false;
  QTest::newRow("unnamed, write refused") << false << "missing/ship.sprite" << false;
}

void TFileCommandsTest::closeWithSave() {
  QFETCH(bool, named);
  QFETCH(QString, chosen);
  QFETCH(bool, closes);
  TEditorProbe& e = E();
  e.Window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&e.Window()));
  if (named) e.SetProjectFileName(Path("named.sprite"));
  e.MiInvertSprite->trigger();
  D().Choices = {2};  // Save
  if (!named) D().Paths = {chosen.isEmpty() ? QString() : Path(chosen)};
  e.Window().close();
  QCOMPARE(!e.Window().isVisible(), closes);
  QCOMPARE(e.Modified(), !closes);
  const QString written = named ? Path("named.sprite") : chosen.isEmpty() ? QString() : Path(chosen);
  QCOMPARE(QFile::exists(written), closes);
  if (closes) {
    QByteArray bytes;
    QCOMPARE(ReadWholeFile(written, 1 << 24, bytes), TReadResult::Ok);
    QCOMPARE(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), BuildDocumentFile(e.Document()));
  }
  D().Shown.clear();
  D().Choices = {0};
  D().Answers.clear();
  D().Paths.clear();
  e.Window().close();
}

QTEST_MAIN(TFileCommandsTest)
#include "file_commands_test.moc"
