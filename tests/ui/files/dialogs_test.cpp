// The real dialogs, driven from a timer while they are modal. The file dialogs: "description|
// patterns" filters become Qt name filters; they keep a directory each, offer the given name,
// add the default extension and refuse a folder that does not exist. Export source: the fields
// a dialect does not read are disabled, and the preview follows every change and scrolls to
// long lines. Export image: the preview is the file's own pixels, and each colour's button and
// hex text stay in step.

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>
#include <memory>

#include "exchange/source_text.h"
#include "files/dialogs.h"
#include "files/option_dialogs.h"
#include "support/random_fill.h"
#include "support/scripted_dialogs.h"

namespace {

// Answers the modal dialogs that come up, in turn, with the given steps; records what the
// file dialogs showed.
class TDialogDriver : public QObject {
 public:
  std::vector<std::function<void(QWidget*)>> Steps;
  QStringList Directories;  // each file dialog's directory when it came up
  QStringList Offered;      // each file dialog's offered file
  QStringList Messages;
  int Unexpected = 0;

  TDialogDriver() {
    FTimer.setInterval(20);
    connect(&FTimer, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == FLast) return;
      FLast = modal;
      if (FNext >= Steps.size()) {  // more dialogs than the test expects: close them
        ++Unexpected;
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        return;
      }
      if (auto* d = qobject_cast<QFileDialog*>(modal)) {
        Directories << d->directory().absolutePath();
        Offered << (d->selectedFiles().isEmpty() ? QString() : QFileInfo(d->selectedFiles().first()).fileName());
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal)) Messages << box->text();
      Steps[FNext++](modal);
    });
    FTimer.start();
  }

 private:
  QTimer FTimer;
  std::size_t FNext = 0;
  QPointer<QWidget> FLast;
};

void Reject(QWidget* w) { static_cast<QDialog*>(w)->reject(); }

auto Choose(const QString& path) {
  return [path](QWidget* w) {
    auto* d = static_cast<QFileDialog*>(w);
    d->selectFile(path);
    // As typed: selectFile leaves a focused name field alone.
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
    QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);  // the dialog's own checks
  };
}

void Dismiss(QWidget* w) { static_cast<QMessageBox*>(w)->accept(); }

template <class T>
T* Find(QWidget* dialog, const char* name) {
  T* child = dialog->findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("The dialog has no %s named %s", T::staticMetaObject.className(), name);
  return child;
}

QString SourceText(const TSpriteDocument& document, const TSourceOptions& options) {
  return QString::fromStdString(ExportSourceText(document, options));
}

// The fields of Export source, in the order of the table below, and the option each edits.
constexpr std::array<const char*, 8> SourceFields{"Label",         "ValuesPerLine", "Numbers",        "HeaderComment",
                                                  "FrameComments", "FrameLabels",   "BasicFirstLine", "BasicStep"};

// The options with the field's value changed.
TSourceOptions Changed(TSourceOptions o, std::size_t field) {
  switch (field) {
    case 0: o.Label += "_other"; break;
    case 1: o.ValuesPerLine = o.ValuesPerLine == 5 ? 6 : 5; break;
    case 2: o.Base = o.Base == TNumberBase::Hex ? TNumberBase::Decimal : TNumberBase::Hex; break;
    case 3: o.HeaderComment = !o.HeaderComment; break;
    case 4: o.FrameComments = !o.FrameComments; break;
    case 5: o.FrameLabels = !o.FrameLabels; break;
    case 6: ++o.BasicFirstLine; break;
    case 7: ++o.BasicStep; break;
  }
  return o;
}

// The colour a button's swatch shows.
QColor Swatch(QPushButton* button) {
  const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
  return icon.pixelColor(icon.width() / 2, icon.height() / 2);
}

// The Export image preview as shown: the label's picture.
QImage ShownPreview(QWidget* dialog) {
  return Find<QLabel>(dialog, "ImagePreview")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Scripted boxes and file dialogs, and the real Export image dialog.
class TRealImageDialog : public TScriptedDialogs {
 public:
  bool AskImageExportOptions(TImageExportChoice& choice, const TImagePreviewFunction& preview) override {
    Shown.push_back({TShown::OptionsDialog, QStringLiteral("Export image..."), {}});
    return RunImageExportDialog(nullptr, choice, preview);
  }
};

}  // namespace

class TDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void nameFilters_data();
  void nameFilters();
  void eachDialogKeepsItsDirectory();
  void saveDialogAddsTheExtensionAndRefusesAMissingFolder();
  void sourcePreviewScrollsToLongLines();
  void sourceFieldsFollowTheDialect();
  void imagePreviewIsWhatTheFileHolds_data();
  void imagePreviewIsWhatTheFileHolds();
  void imagePreviewFitsALargeSheet();
  void gifPreviewShowsTheFramesThatFit();
  void colourButtonAndHexTextStayInStep();
};

void TDialogsTest::nameFilters_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("expected");
  QTest::newRow("project") << "sprite project (*.sprite)|*.sprite|all files (*.*)|*.*"
                           << "sprite project (*.sprite);;all files (*.*)";
  QTest::newRow("import, two patterns in one pair")
      << "binary sprite files (*.bin;*.dat)|*.bin;*.dat|all files (*.*)|*.*"
      << "binary sprite files (*.bin *.dat);;all files (*.*)";
  QTest::newRow("export") << "binary sprite file (*.bin)|*.bin|binary sprite file (*.dat)|*.dat|raw file (*.*)|*.*"
                          << "binary sprite file (*.bin);;binary sprite file (*.dat);;raw file (*.*)";
  QTest::newRow("description without patterns") << "pictures|*.png" << "pictures (*.png)";
}

void TDialogsTest::nameFilters() {
  QFETCH(QString, filter);
  QFETCH(QString, expected);
  QCOMPARE(QtNameFilters(filter), expected);
}

// A directory given to one dialog stays in force for it until another is given; the other
// dialog keeps its own.
void TDialogsTest::eachDialogKeepsItsDirectory() {
  QTemporaryDir a, b;
  QVERIFY(a.isValid() && b.isValid());
  TQtDialogs dialogs(nullptr);
  TDialogDriver driver;
  driver.Steps = {Reject, Reject, Reject, Reject};
  const QString filter = QStringLiteral("sprite project (*.sprite)|*.sprite|all files (*.*)|*.*");
  QVERIFY(dialogs.GetOpenFileName({"Open", filter, "sprite", "ship.sprite", a.path() + "/"}).isEmpty());
  QVERIFY(dialogs.GetSaveFileName({"Save", filter, "sprite", "", b.path() + "/"}).isEmpty());
  QVERIFY(dialogs.GetOpenFileName({"Import", filter, "", "", ""}).isEmpty());
  QVERIFY(dialogs.GetSaveFileName({"Export", filter, "bin", "", ""}).isEmpty());
  const QString da = QDir(a.path()).absolutePath(), db = QDir(b.path()).absolutePath();
  QCOMPARE(driver.Directories, (QStringList{da, db, da, db}));
  QCOMPARE(driver.Offered.first(), QStringLiteral("ship.sprite"));
  QCOMPARE(driver.Unexpected, 0);
}

void TDialogsTest::saveDialogAddsTheExtensionAndRefusesAMissingFolder() {
  QTemporaryDir a;
  QVERIFY(a.isValid());
  const QString dir = QDir(a.path()).absolutePath();
  TQtDialogs dialogs(nullptr);
  TDialogDriver driver;
  driver.Steps = {Choose(dir + "/missing/ship.bin"), Dismiss, Choose(dir + "/ship")};
  const QString filter = QStringLiteral("binary sprite file (*.bin)|*.bin|raw file (*.*)|*.*");
  const QString chosen = dialogs.GetSaveFileName({"Export sprite data...", filter, "bin", "", dir + "/"});
  QCOMPARE(driver.Messages.size(), 1);
  QVERIFY2(driver.Messages[0].contains("does not exist"), qPrintable(driver.Messages[0]));
  QCOMPARE(chosen, dir + "/ship.bin");
  QCOMPARE(driver.Unexpected, 0);
}

// A line longer than the preview is one line, whole; the preview scrolls sideways to its end.
void TDialogsTest::sourcePreviewScrollsToLongLines() {
  auto document = std::make_unique<TSpriteDocument>();
  FillRandom(document->Store, 3u, 1);
  TSourceOptions options;
  options.ValuesPerLine = 256;
  options.Base = TNumberBase::Binary;  // 48 values of "%10101010": one line of some 530 characters
  const QString text = SourceText(*document, options);
  QString longest;
  for (const QString& line : text.split('\n'))
    if (line.size() > longest.size()) longest = line;
  QVERIFY(longest.size() > 400);
  TDialogDriver driver;
  driver.Steps = {[&](QWidget* w) {
    auto* preview = Find<QPlainTextEdit>(w, "Preview");
    [&] {
      QCOMPARE(preview->toPlainText(), text);
      const QTextBlock block = preview->document()->findBlock(int(text.indexOf(longest)));
      QCOMPARE(block.text(), longest);
      QCOMPARE(block.layout()->lineCount(), 1);  // not wrapped
      QTextCursor end(block);
      end.movePosition(QTextCursor::EndOfBlock);
      const QRect view = preview->viewport()->rect();
      QVERIFY(!view.contains(preview->cursorRect(end).center()));  // past the right edge at first
      QScrollBar* bar = preview->horizontalScrollBar();
      QVERIFY(bar->isVisible());
      bar->setValue(bar->maximum());
      QVERIFY(bar->value() > 0);
      QVERIFY(view.contains(preview->cursorRect(end).center()));  // scrolled to
    }();
    Reject(w);
  }};
  const TSourceOptions before = options;
  QVERIFY(!RunSourceOptionsDialog(nullptr, options, [&](const TSourceOptions& o) { return SourceText(*document, o); }));
  QCOMPARE(options.ValuesPerLine, before.ValuesPerLine);
  QCOMPARE(driver.Unexpected, 0);
}

// Each dialect with the fields it reads enabled and the others disabled, as the dialect
// changes; a field is enabled exactly when changing it changes the text. The preview follows.
void TDialogsTest::sourceFieldsFollowTheDialect() {
  struct TRow {
    TSourceDialect Dialect;
    bool Header, FrameLabels;
    std::array<bool, 8> Enabled;  // in the order of SourceFields
  };
  constexpr std::array<bool, 8> Assembler{true, true, true, true, true, true, false, false};
  const TRow rows[] = {
      {TSourceDialect::Xa, true, false, Assembler},
      {TSourceDialect::Basic, true, false, {true, true, false, true, true, true, true, true}},
      {TSourceDialect::Ca65, true, false, Assembler},
      {TSourceDialect::Acme, false, false, Assembler},
      {TSourceDialect::Tass64, true, true, Assembler},
      {TSourceDialect::Dasm, true, false, Assembler},
      {TSourceDialect::Pasmo, true, false, Assembler},
      {TSourceDialect::Z80asm, true, false, Assembler},
      {TSourceDialect::C, false, false, Assembler},
      // BASIC names the label only in its REM lines.
      {TSourceDialect::Basic, false, false, {false, true, false, true, true, true, true, true}},
      {TSourceDialect::Basic, false, true, {true, true, false, true, true, true, true, true}},
      {TSourceDialect::C, true, false, Assembler},
  };
  auto document = std::make_unique<TSpriteDocument>();
  FillRandom(document->Store, 5u, 2);
  document->Settings.FrameCount = 2;
  TSourceOptions options;
  options.Label = "ship";
  int checked = 0;
  TDialogDriver driver;
  driver.Steps = {[&](QWidget* w) {
    [&] {
      auto* form = w->findChild<QFormLayout*>();
      QVERIFY(form != nullptr);
      TSourceOptions expected = options;
      for (const TRow& row : rows) {
        const QString name = QString::fromLatin1(DialectName(row.Dialect));
        Find<QCheckBox>(w, "HeaderComment")->setChecked(row.Header);
        Find<QCheckBox>(w, "FrameLabels")->setChecked(row.FrameLabels);
        Find<QComboBox>(w, "Dialect")->setCurrentText(name);
        expected.Dialect = row.Dialect;
        expected.HeaderComment = row.Header;
        expected.FrameLabels = row.FrameLabels;
        QCOMPARE(Find<QPlainTextEdit>(w, "Preview")->toPlainText(), SourceText(*document, expected));
        for (std::size_t f = 0; f < SourceFields.size(); ++f) {
          QWidget* field = Find<QWidget>(w, SourceFields[f]);
          const QString where = name + QLatin1Char(' ') + QLatin1String(SourceFields[f]);
          QVERIFY2(field->isEnabled() == row.Enabled[f], qPrintable(where));
          if (QWidget* label = form->labelForField(field))
            QVERIFY2(label->isEnabled() == row.Enabled[f], qPrintable(where));
          const bool read = SourceText(*document, Changed(expected, f)) != SourceText(*document, expected);
          QVERIFY2(read == row.Enabled[f], qPrintable(where));
        }
        ++checked;
      }
    }();
    Reject(w);
  }};
  QVERIFY(!RunSourceOptionsDialog(nullptr, options, [&](const TSourceOptions& o) { return SourceText(*document, o); }));
  QCOMPARE(checked, int(std::size(rows)));
  QCOMPARE(driver.Unexpected, 0);
}

// Export image through the window with the real dialog: options set in the dialog, the
// preview taken, OK; the preview is the top left of the file written (or the first frame of
// the GIF), each of its pixels a whole block of the file's.
void TDialogsTest::imagePreviewIsWhatTheFileHolds_data() {
  QTest::addColumn<int>("frames");
  QTest::addColumn<int>("format");  // 0 PNG, 1 GIF
  QTest::addColumn<int>("layout");  // 0 planes, 1 alpha
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<bool>("perFrame");
  QTest::addColumn<QString>("ink");
  QTest::addColumn<QSize>("region");  // of the file, in its pixels
  QTest::addColumn<QString>("file");
  // Frames of 18 x 10: a planes cell is 36 wide, an alpha cell 18.
  QTest::newRow("the top left rows of a sheet")
      << 11 << 0 << 1 << 3 << 2 << false << "#FF8000" << QSize(3 * 18 + 2 * 2, 2 * 10 + 2) << "ship.png";
  QTest::newRow("a short sheet whole") << 5 << 0 << 0 << 0 << 1 << false << "" << QSize(5 * 36 + 4, 10) << "ship.png";
  QTest::newRow("the first cells of a long row")
      << 20 << 0 << 1 << 0 << 0 << false << "#00C0FF" << QSize(8 * 18, 10) << "ship.png";
  QTest::newRow("the first file of one per frame")
      << 11 << 0 << 0 << 3 << 2 << true << "" << QSize(36, 10) << "ship_001.png";
  QTest::newRow("the first frame of a GIF") << 3 << 1 << 0 << 0 << 0 << false << "#40FF40" << QSize(36, 20) << "ship.gif";
}

void TDialogsTest::imagePreviewIsWhatTheFileHolds() {
  QFETCH(int, frames);
  QFETCH(int, format);
  QFETCH(int, layout);
  QFETCH(int, columns);
  QFETCH(int, spacing);
  QFETCH(bool, perFrame);
  QFETCH(QString, ink);
  QFETCH(QSize, region);
  QFETCH(QString, file);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  auto* dialogs = new TRealImageDialog;
  TEditorProbe e{std::unique_ptr<TDialogs>(dialogs)};
  e.SetUpDocument([&](TSpriteDocument& d) {
    FillRandom(d.Store, 11u, frames);
    d.Settings.FrameCount = frames;
    d.Settings.Width = 18;
    d.Settings.Height = 10;
  });
  const QString gifName = format == 1 ? QStringLiteral("ship.gif") : QStringLiteral("ship.png");
  dialogs->Paths = {dir.filePath(gifName)};
  QImage first, shown;
  TDialogDriver driver;
  driver.Steps = {[&](QWidget* w) {
    first = ShownPreview(w);
    Find<QComboBox>(w, "Format")->setCurrentIndex(format);
    Find<QComboBox>(w, "Layout")->setCurrentIndex(layout);
    Find<QSpinBox>(w, "FramesPerRow")->setValue(columns);
    Find<QSpinBox>(w, "Spacing")->setValue(spacing);
    Find<QCheckBox>(w, "OneFilePerFrame")->setChecked(perFrame);
    Find<QSpinBox>(w, "Scale")->setValue(2);
    if (!ink.isEmpty()) Find<QLineEdit>(w, format == 1 ? "GifInk" : "PngInk")->setText(ink);
    shown = ShownPreview(w);
    static_cast<QDialog*>(w)->accept();
  }};
  e.MiExportImage->trigger();
  QCOMPARE(driver.Unexpected, 0);
  QCOMPARE(dialogs->Sequence(), (QStringList{"options:Export image...", "save:Export image..."}));
  QVERIFY(!first.isNull());
  QVERIFY(shown != first);  // the preview followed the options

  QImageReader reader(dir.filePath(file));
  const QImage written = reader.read().convertToFormat(QImage::Format_ARGB32);
  QVERIFY2(!written.isNull(), qPrintable(reader.errorString()));
  QVERIFY(written.width() >= region.width() && written.height() >= region.height());
  QVERIFY(shown.width() <= 360 && shown.height() <= 240);  // fits its box
  // Enlarged by the largest whole factor that fits.
  const int factor = shown.height() / region.height();
  QVERIFY(factor >= 1);
  QCOMPARE(shown.width() % factor, 0);
  QCOMPARE(shown.height() % factor, 0);
  QVERIFY(shown.width() / factor * (factor + 1) > 360 || shown.height() / factor * (factor + 1) > 240);
  if (format == 0) QCOMPARE(shown.size(), region * factor);
  for (int y = 0; y < region.height() * factor; ++y)
    for (int x = 0; x < region.width() * factor; ++x)
      if (shown.pixel(x, y) != written.pixel(x / factor, y / factor))
        QFAIL(qPrintable(QStringLiteral("The preview's pixel %1, %2 is not the file's %3, %4")
                             .arg(x).arg(y).arg(x / factor).arg(y / factor)));
  if (!ink.isEmpty() && layout + format > 0) {  // the ink typed is in the file and the preview
    const QRgb rgb = QColor(ink).rgb();
    bool seen = false;
    for (int y = 0; y < shown.height() && !seen; ++y)
      for (int x = 0; x < shown.width() && !seen; ++x) seen = shown.pixel(x, y) == rgb;
    QVERIFY(seen);
  }
}

// A sheet far wider than the dialog is made smaller to fit, keeping its shape.
void TDialogsTest::imagePreviewFitsALargeSheet() {
  auto document = std::make_unique<TSpriteDocument>();
  FillRandom(document->Store, 2u, 8);
  document->Settings.Width = 240;
  document->Settings.Height = 240;
  document->Settings.FrameCount = 8;
  TImageExportChoice choice;  // planes, one row: 8 x 480 by 240 pixels
  const TImagePreview preview = ImageExportPreview(*document)(choice);
  QCOMPARE(preview.Image.size(), QSize(8 * 480, 240));
  QImage shown;
  TDialogDriver driver;
  driver.Steps = {[&](QWidget* w) {
    shown = ShownPreview(w);
    Reject(w);
  }};
  QVERIFY(!RunImageExportDialog(nullptr, choice, ImageExportPreview(*document)));
  QVERIFY(shown.width() <= 360 && shown.height() <= 240);
  QVERIFY(shown.width() >= 300);
  QCOMPARE(shown.height(), shown.width() * 240 / (8 * 480));
}

// A GIF shows as many of its first eight frames as fit the preview's 360 pixels side by side
// at the file's size, 4 pixels apart, and at least the first: large frames scaled up are not
// all made only to be shrunk again.
void TDialogsTest::gifPreviewShowsTheFramesThatFit() {
  struct TCase {
    int Width, Scale, Frames, Shown;
  };
  const TCase cases[] = {
      {18, 1, 20, 8},   // 8 x 22 - 4 = 172 pixels
      {96, 1, 20, 3},   // 3 x 100 - 4 = 296; four would be 396
      {48, 1, 20, 7},   // 7 x 52 - 4 = 360 exactly: no gap after the last
      {18, 1, 3, 3},    // no more than the document has
      {240, 1, 8, 1},
      {240, 8, 8, 1},   // one frame of 1920 x 1920, shrunk to fit
  };
  for (const TCase& c : cases) {
    auto document = std::make_unique<TSpriteDocument>();
    FillRandom(document->Store, 4u, c.Frames);
    document->Settings.Width = c.Width;
    document->Settings.Height = 8;
    document->Settings.FrameCount = c.Frames;
    TImageExportChoice choice;
    choice.Format = TImageFormat::Gif;
    choice.Gif.Scale = c.Scale;
    const TImagePreview preview = ImageExportPreview(*document)(choice);
    const QString where = QStringLiteral("%1 wide at %2x").arg(c.Width).arg(c.Scale);
    QVERIFY2(preview.Image.size() == QSize(c.Shown * (c.Width * c.Scale + 4) - 4, 8 * c.Scale), qPrintable(where));
    QVERIFY2(preview.Caption.startsWith(c.Shown == 1 ? QStringLiteral("Frame 1") : QStringLiteral("Frames 1 to %1").arg(c.Shown)),
             qPrintable(where + QLatin1Char(' ') + preview.Caption));
  }
}

// Typing a colour moves the button's swatch; a colour picked with the button is written into
// the text; a text that is no whole colour yet leaves both as they were; OK takes the colour.
void TDialogsTest::colourButtonAndHexTextStayInStep() {
  auto document = std::make_unique<TSpriteDocument>();
  FillRandom(document->Store, 9u, 1);
  TImageExportChoice choice;
  choice.Png.Layout = TImageLayout::Alpha;
  choice.Png.Ink = 0x336699;
  QImage typed, picked;
  TDialogDriver driver;
  driver.Steps = {
      [&](QWidget* w) {
        auto* text = Find<QLineEdit>(w, "PngInk");
        auto* button = Find<QPushButton>(w, "PngInkButton");
        [&] {
          QCOMPARE(text->text(), QStringLiteral("#336699"));
          QCOMPARE(Swatch(button), QColor(0x33, 0x66, 0x99));
          text->setFocus();
          text->selectAll();
          QTest::keyClicks(text, QStringLiteral("12ab34"));
          QCOMPARE(text->text().toUpper(), QStringLiteral("#12AB34"));
          QCOMPARE(Swatch(button), QColor(0x12, 0xAB, 0x34));
          typed = ShownPreview(w);
          text->selectAll();
          QTest::keyClicks(text, QStringLiteral("f"));  // "#F": no colour yet
          QCOMPARE(Swatch(button), QColor(0x12, 0xAB, 0x34));
          QCOMPARE(ShownPreview(w), typed);
        }();
        QTimer::singleShot(0, button, &QPushButton::click);  // opens the picker
      },
      [&](QWidget* w) {
        auto* picker = qobject_cast<QColorDialog*>(w);
        QVERIFY(picker != nullptr);
        QCOMPARE(picker->currentColor(), QColor(0x12, 0xAB, 0x34));  // opens at the button's colour
        picker->setCurrentColor(QColor(0xFF, 0x20, 0x40));
        picker->accept();
      },
      [&](QWidget* w) {  // back in the export dialog
        [&] {
          QCOMPARE(Find<QLineEdit>(w, "PngInk")->text(), QStringLiteral("#FF2040"));
          QCOMPARE(Swatch(Find<QPushButton>(w, "PngInkButton")), QColor(0xFF, 0x20, 0x40));
          picked = ShownPreview(w);
        }();
        static_cast<QDialog*>(w)->accept();
      }};
  QVERIFY(RunImageExportDialog(nullptr, choice, ImageExportPreview(*document)));
  QCOMPARE(driver.Unexpected, 0);
  QCOMPARE(choice.Png.Ink, std::uint32_t(0xFF2040));
  // The preview drew each ink: the alpha layout shows set pixels in it.
  bool typedInk = false, pickedInk = false;
  for (int y = 0; y < typed.height(); ++y)
    for (int x = 0; x < typed.width(); ++x) {
      typedInk |= typed.pixel(x, y) == qRgb(0x12, 0xAB, 0x34);
      pickedInk |= picked.pixel(x, y) == qRgb(0xFF, 0x20, 0x40);
    }
  QVERIFY(typedInk && pickedInk);
}

QTEST_MAIN(TDialogsTest)
#include "dialogs_test.moc"
