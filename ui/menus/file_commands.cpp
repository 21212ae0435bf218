#include "menus/file_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "exchange/project_document.h"
#include "exchange/raw_layout.h"
#include "exchange/source_text.h"
#include "files/dialogs.h"
#include "files/file_io.h"
#include "files/option_dialogs.h"
#include "files/recovery.h"
#include "history/whole_document_step.h"
#include "image/gif_export.h"
#include "image/png_export.h"
#include "menus/recent_menu.h"
#include "session/editor_session.h"
#include "document/program_version.h"
#include "window/caption.h"
#include "window/startup_file.h"

namespace {

const QString ProjectFilter = QStringLiteral("sprite project (*.sprite)|*.sprite|all files (*.*)|*.*");
const QString ImportFilter = QStringLiteral("binary sprite files (*.bin;*.dat)|*.bin;*.dat|all files (*.*)|*.*");
const QString ExportFilter =
    QStringLiteral("binary sprite file (*.bin)|*.bin|binary sprite file (*.dat)|*.dat|raw file (*.*)|*.*");
const QString LoseChanges = QStringLiteral("All unsaved changes will be lost!\nAre you sure?");
const QString SaveTitle = QStringLiteral("Save sprite project...");
const QString OpenTitle = QStringLiteral("Open sprite project...");
const QString SourceTitle = QStringLiteral("Export source...");
const QString ExportImageTitle = QStringLiteral("Export image...");
const QString ImportImageTitle = QStringLiteral("Import image...");
constexpr qint64 ImageFileLimit = qint64(256) << 20;  // far above any sheet of 128 frames

// The folder holding `path`, as the file dialogs take it: absolute, with a closing "/".
QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath() + QLatin1Char('/'); }

// A dialog set up "from" a remembered path: its file-name part and its directory. Without a
// path the name is empty and the directory is the last one of the dialog's kind of file.
TFileDialogSetup DialogSetup(const QString& title, const QString& filter, const QString& suffix,
                             const QString& remembered) {
  TFileDialogSetup setup{title, filter, suffix, {}, {}};
  if (!remembered.isEmpty()) {
    setup.FileName = QFileInfo(remembered).fileName();
    setup.Directory = FolderOf(remembered);
  }
  return setup;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// ship.png, ship_002.png, ... for one file per frame.
QString FramePath(const QString& path, std::size_t index, std::size_t count) {
  if (count == 1) return path;
  const QFileInfo info(path);
  const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
  return info.path() + QLatin1Char('/') + info.completeBaseName() +
         QStringLiteral("_%1").arg(index + 1, 3, 10, QLatin1Char('0')) + suffix;
}

}  // namespace

TFileCommands::TFileCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands, QMainWindow* window)
    : QObject(&commands), FSession(session), FDialogs(dialogs), FWindow(window),
      FVersion(QString::fromUtf8(ProgramVersion())) {
  setObjectName("FileCommands");
  std::vector<std::string> args;
  for (const QString& arg : QCoreApplication::arguments()) args.push_back(arg.toStdString());
  FStartupFileName = QString::fromStdString(::StartupFileName(args));
  const std::pair<THandler, void (TFileCommands::*)(QObject*)> handlers[] = {
      {THandler::MiNewClick, &TFileCommands::MiNewClick},
      {THandler::MiOpenClick, &TFileCommands::MiOpenClick},
      {THandler::MiSaveClick, &TFileCommands::MiSaveClick},
      {THandler::MiSaveAsClick, &TFileCommands::MiSaveAsClick},
      {THandler::MiImportClick, &TFileCommands::MiImportClick},
      {THandler::MiExportClick, &TFileCommands::MiExportClick},
      {THandler::MiExportSourceClick, &TFileCommands::MiExportSourceClick},
      {THandler::MiImportImageClick, &TFileCommands::MiImportImageClick},
      {THandler::MiExportImageClick, &TFileCommands::MiExportImageClick},
      {THandler::MiExitClick, &TFileCommands::MiExitClick},
      {THandler::MenuAboutClick, &TFileCommands::MenuAboutClick},
  };
  for (const auto& [handler, click] : handlers) commands.Bind(handler, [this, click](QObject* sender) { (this->*click)(sender); });
  connect(&session, &TEditorSession::IdentityChanged, this, [this] {
    UpdateCaption();
    NoteRecoveryState();
  });
  // Floating pixels are unsaved work: the title's "*" shows them.
  connect(&session, &TEditorSession::SelectionChanged, this, &TFileCommands::UpdateCaption);
  connect(&session, &TEditorSession::DocumentChanged, this, &TFileCommands::NoteRecoveryState);
  FRecentMenu = new TRecentMenu(commands.Menu(TMenuId::Recent), FRecent, [this](const QString& path) { OpenRecent(path); });
  UpdateCaption();
}

TFileCommands::~TFileCommands() = default;

// --- identity ---

void TFileCommands::UpdateCaption() {
  if (FHoldCaption) return;
  FWindow->setWindowTitle(QString::fromStdString(
      BuildCaption(BaseCaption, FSession.Modified() || FSession.Floating(), FSession.ProjectPath().toStdString())));
}

// The document as it is now is the one on disk: undoing away from here marks it modified again.
void TFileCommands::MarkSaved() {
  FSession.MarkSaved();
  NoteRecoveryState();
}

void TFileCommands::Replace(const std::function<void(TSpriteDocument&)>& replace, bool modified) {
  FSession.InterruptPointer();
  FSession.ReplaceDocument(replace, modified);
}

// --- what is kept between runs ---

TFileMemory TFileCommands::Memory() const {
  return {FSourceOptions, FImageExportChoice, FImageImportOptions, FFolders, FRecent.Paths()};
}

void TFileCommands::SetMemory(const TFileMemory& memory) {
  FSourceOptions = memory.Source;
  FImageExportChoice = memory.ImageExport;
  FImageImportOptions = memory.ImageImport;
  FFolders = memory.Folders;
  FRecent.SetPaths(memory.Recent);
  FRecentMenu->Rebuild();
}

TFileDialogSetup TFileCommands::KindSetup(TFileKind kind, TFileDialogSetup setup) const {
  if (setup.Directory.isEmpty()) setup.Directory = FFolders[std::size_t(kind)];
  return setup;
}

QString TFileCommands::AskOpenPath(TFileKind kind, const TFileDialogSetup& setup) {
  const QString path = FDialogs.GetOpenFileName(KindSetup(kind, setup));
  if (!path.isEmpty()) FFolders[std::size_t(kind)] = FolderOf(path);
  return path;
}

QString TFileCommands::AskSavePath(TFileKind kind, const TFileDialogSetup& setup) {
  const QString path = FDialogs.GetSaveFileName(KindSetup(kind, setup));
  if (!path.isEmpty()) FFolders[std::size_t(kind)] = FolderOf(path);
  return path;
}

// A project opened or saved is the newest recent one, and its folder the one project dialogs
// start from.
void TFileCommands::NoteRecent(const QString& path) {
  FRecent.Add(path);
  FRecentMenu->Rebuild();
  FFolders[std::size_t(TFileKind::Project)] = FolderOf(path);
}

// A file that is gone is said at once, before any question, and leaves the list.
void TFileCommands::OpenRecent(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    FDialogs.ShowError(QStringLiteral("Can't open this file!"), OpenTitle);
    FRecent.Remove(path);
    FRecentMenu->Rebuild();
    return;
  }
  if (!MayReplaceForOpen()) return;
  LoadProject(path);
}

// --- the menu ---

// One clear frame, shown first; the data format and the sprite size stay as they are.
void TFileCommands::MiNewClick(QObject*) {
  if (!FDialogs.AskYesNo(LoseChanges, QStringLiteral("New sprite collection..."))) return;
  Replace(
      [](TSpriteDocument& d) {
        d.Store.ClearAll();
        d.Settings.FrameCount = 1;
        d.Settings.CurrentFrame = 0;
      },
      false);
  emit DocumentRenewed();
  FSession.SetProjectPath({});
}

void TFileCommands::MiOpenClick(QObject*) {
  if (!FStartupFileName.isEmpty()) {
    const QString path = FStartupFileName;
    FStartupFileName.clear();
    if (!MayReplaceForOpen()) return;  // only after a recovered document
    LoadProject(path);
    return;
  }
  if (!MayReplaceForOpen()) return;
  const QString path = FDialogs.GetOpenFileName(KindSetup(
      TFileKind::Project, DialogSetup(OpenTitle, ProjectFilter, QStringLiteral("sprite"), FSession.ProjectPath())));
  if (!path.isEmpty()) LoadProject(path);
}

// Loading replaces the document at once, so unsaved changes are asked about first.
bool TFileCommands::MayReplaceForOpen() {
  FSession.PutDown();  // floating pixels are unsaved work like any other
  return !FSession.Modified() || FDialogs.AskYesNo(LoseChanges, OpenTitle);
}

void TFileCommands::MiSaveClick(QObject* Sender) {
  if (!FSession.Modified()) return;
  const QString path = FSession.ProjectPath();
  if (path.isEmpty()) {
    MiSaveAsClick(Sender);
    return;
  }
  if (ChangedOnDisk(FProjectStamp, path)) {
    const int answer = FDialogs.Ask({QStringLiteral("The file has been changed by another program since it was "
                                                    "opened or saved.\nDo you want to overwrite it?"),
                                     SaveTitle,
                                     {QStringLiteral("&Overwrite"), QStringLiteral("Save &as..."), QStringLiteral("Cancel")},
                                     2,
                                     2});
    if (answer == 1) MiSaveAsClick(Sender);
    if (answer != 0) return;
  }
  if (SaveProject(path)) MarkSaved();
}

void TFileCommands::MiSaveAsClick(QObject*) {
  const QString path = FDialogs.GetSaveFileName(
      KindSetup(TFileKind::Project, DialogSetup(SaveTitle, ProjectFilter, QStringLiteral("sprite"), {})));
  if (path.isEmpty() || !SaveProject(path)) return;
  FSession.SetProjectPath(path);
  MarkSaved();
}

void TFileCommands::MiImportClick(QObject*) {
  const TFileDialogSetup setup =
      DialogSetup(QStringLiteral("Import sprite data..."), ImportFilter, {}, FSession.DataPath());
  if (!FDialogs.AskYesNo(QStringLiteral("Are you sure that settings correspond to your binary sprite file?\n"
                                        "All unsaved changes will be lost!"),
                         QStringLiteral("Import sprite...")))
    return;
  const QString path = AskOpenPath(TFileKind::Data, setup);
  if (path.isEmpty()) return;
  // The step sets the frame count to the frames read (an empty file leaves one clear frame)
  // and shows the first; the document is unnamed and marked modified until it is saved, and
  // undo gives its name back.
  ImportData(path);
}

void TFileCommands::MiExportClick(QObject*) {
  const QString path = AskSavePath(
      TFileKind::Data, DialogSetup(QStringLiteral("Export sprite data..."), ExportFilter, QStringLiteral("bin"), FSession.DataPath()));
  if (!path.isEmpty()) ExportData(path);
}

void TFileCommands::MiExportSourceClick(QObject*) {
  // An empty label is taken from the name of the file written.
  TSourceOptions options = FSourceOptions;
  if (!FDialogs.AskSourceOptions(options, [this](const TSourceOptions& o) { return SourcePreview(o); })) return;
  FSourceOptions = options;
  if (!SourceNumbersFit(options)) return;
  const bool c = options.Dialect == TSourceDialect::C;
  const bool basic = options.Dialect == TSourceDialect::Basic;
  const bool z80 = options.Dialect == TSourceDialect::Pasmo || options.Dialect == TSourceDialect::Z80asm;
  const QString filter = c       ? QStringLiteral("C source (*.h;*.c)|*.h;*.c|all files (*.*)|*.*")
                         : basic ? QStringLiteral("BASIC program (*.bas;*.txt)|*.bas;*.txt|all files (*.*)|*.*")
                                 : QStringLiteral("assembler source (*.s;*.asm;*.inc)|*.s;*.asm;*.inc|all files (*.*)|*.*");
  const QString suffix = c       ? QStringLiteral("h")
                         : basic ? QStringLiteral("bas")
                         : z80   ? QStringLiteral("asm")
                                 : QStringLiteral("s");
  const QString path = AskSavePath(TFileKind::Source, DialogSetup(SourceTitle, filter, suffix, {}));
  if (!path.isEmpty()) ExportSource(path, options);
}

// The import is a step that undo takes back, so the question comes only when there are unsaved
// changes.
void TFileCommands::MiImportImageClick(QObject*) {
  if (FSession.Modified() && !FDialogs.AskYesNo(LoseChanges, ImportImageTitle)) return;
  TPngImportOptions options = FImageImportOptions;
  if (!FDialogs.AskImageImportOptions(options)) return;
  FImageImportOptions = options;
  const QString path = AskOpenPath(
      TFileKind::Image, DialogSetup(ImportImageTitle, QStringLiteral("PNG image (*.png)|*.png|all files (*.*)|*.*"), {}, {}));
  // Like Import: the document is unnamed and marked modified until it is saved.
  if (!path.isEmpty()) ImportImage(path, options);
}

void TFileCommands::MiExportImageClick(QObject*) {
  TImageExportChoice choice = FImageExportChoice;
  if (!FDialogs.AskImageExportOptions(choice, ImageExportPreview(FSession.Document()))) return;
  FImageExportChoice = choice;
  const bool gif = choice.Format == TImageFormat::Gif;
  const QString path =
      AskSavePath(TFileKind::Image, DialogSetup(ExportImageTitle,
                                               gif ? QStringLiteral("animated GIF (*.gif)|*.gif|all files (*.*)|*.*")
                                                   : QStringLiteral("PNG image (*.png)|*.png|all files (*.*)|*.*"),
                                               gif ? QStringLiteral("gif") : QStringLiteral("png"), {}));
  if (!path.isEmpty()) ExportImage(path, choice);
}

void TFileCommands::MiExitClick(QObject*) { FWindow->close(); }

void TFileCommands::MenuAboutClick(QObject*) {
  FDialogs.ShowInformation(QStringLiteral("Deduzu Sprite Editor v") + FVersion +
                               QStringLiteral("\n\nCopyright \u00A9 2026 the Deduzu Sprite Editor developers"),
                           QStringLiteral("About..."));
}

// --- the window's own events ---

// With unsaved changes: Yes closes and lets them go, No stays (Enter and Escape), Save saves
// first as Save does (Save as for an unnamed document) and closes only when the document has
// been saved: a cancelled dialog or a failed write keeps the window open.
void TFileCommands::FormCloseQuery(QObject* Sender, bool& CanClose) {
  CanClose = true;
  FSession.PutDown();  // floating pixels are part of the work the question is about
  if (!FSession.Modified()) return;
  enum { Yes, No, Save };
  const int answer = FDialogs.Ask({QStringLiteral("Do you want to quit?\nAll unsaved changes will be lost!"),
                                   QString::fromLatin1(BaseCaption),
                                   {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Save")},
                                   No,
                                   No});
  if (answer == Save) MiSaveClick(Sender);
  CanClose = answer == Yes || (answer == Save && !FSession.Modified());
  // The user let the changes go: no copy of them is kept.
  if (answer == Yes && FRecovery) FRecovery->Discard();
}

// The start-up project opens once the window is up, so that a message about it has the
// window behind it; the question about a recovery file comes first.
void TFileCommands::FormShow() {
  if (FStartupFileName.isEmpty() && !(FRecovery && !FRecovery->Offered())) return;
  QTimer::singleShot(0, this, [this] {
    OfferRecovery();
    if (!FStartupFileName.isEmpty()) MiOpenClick(nullptr);
  });
}

// The window comes to the front: when another program changed its project file meanwhile and
// the document has no unsaved changes, it offers to read the file again. Asked once for each
// change (a No is remembered); with unsaved changes, Save asks instead.
void TFileCommands::FormActivate() {
  const QString path = FSession.ProjectPath();
  if (FSession.Modified() || FSession.Floating() || !ChangedOnDisk(FProjectStamp, path)) return;
  const TFileStamp now = StampOf(path);
  if (now == FDeclinedStamp) return;
  FDeclinedStamp = now;  // before the box, which itself moves the focus away and back
  if (FDialogs.AskYesNo(QStringLiteral("%1\nhas been changed by another program.\nDo you want to reload it?")
                            .arg(QDir::toNativeSeparators(path)),
                        QString::fromLatin1(BaseCaption), TDefaultAnswer::Yes))
    LoadProject(path);
}

void TFileCommands::FormDropFile(const QString& path) {
  if (!MayReplaceForOpen()) return;
  LoadProject(path);
}

// --- project file and raw sprite data ---

bool TFileCommands::SaveProject(const QString& path) {
  if (!WriteWholeFile(path, BuildDocumentFile(FSession.Document()))) {
    FDialogs.ShowError(QStringLiteral("Can't open this file for writing!"), SaveTitle);
    return false;
  }
  FProjectStamp = {path, StampOf(path)};
  NoteRecent(path);
  return true;
}

// The settings come with the document; a file of a previous version stays marked modified
// until it is saved in the current format.
void TFileCommands::LoadProject(const QString& path) {
  QByteArray bytes;
  TFileStamp stamp;
  const TReadResult read = ReadWholeFile(path, ProjectFileMaxSize, bytes, &stamp);
  if (read != TReadResult::Ok) {
    FDialogs.ShowError(read == TReadResult::TooLong
                           ? QString::fromUtf8(ProjectResultText(TProjectResult::UnexpectedLength))
                           : QStringLiteral("Can't open this file!"),
                       OpenTitle);
    return;
  }
  const std::span file(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  const TProjectStatus status = CheckProjectFile(file);
  if (status.Result != TProjectResult::Ok) {
    FDialogs.ShowError(QString::fromUtf8(ProjectResultText(status.Result)), OpenTitle);
    return;
  }
  // The path goes with the document at once: the recovery copy, which a timer may write while
  // the message box below waits, must not name the previous document's file. The title follows
  // the box.
  FHoldCaption = true;
  Replace(
      [file](TSpriteDocument& d) {
        std::vector<std::uint8_t> stream(PixelStreamSize);
        LoadDocumentFile(d, file, std::span<std::uint8_t, PixelStreamSize>(stream));
      },
      status.PreviousVersion);
  FSession.SetProjectPath(path);
  FProjectStamp = {path, stamp};
  NoteRecent(path);
  if (status.PreviousVersion)
    FDialogs.ShowInformation(QStringLiteral("This `Deduzu Sprite Project` file was created with previous version of "
                                            "this application.\nYou can save the file in the new format."),
                             OpenTitle);
  FHoldCaption = false;
  UpdateCaption();
}

// The stream goes to the file one frame block at a time; no buffer holds the whole export.
void TFileCommands::ExportData(const QString& path) {
  const TSpriteDocument& document = FSession.Document();
  const TDocumentSettings& s = document.Settings;
  const bool written = WriteFileFrom(path, [&](const TWriteBytes& write) {
    bool ok = true;
    ExportFramesTo(document.Store, s.Format, s.Width, s.Height, s.FrameCount,
                   [&](std::span<const std::uint8_t> block) { ok = ok && write(block); });
    return ok;
  });
  if (!written) {
    FDialogs.ShowError(QStringLiteral("Can't open this file for writing!"), QStringLiteral("Export sprite data..."));
    return;
  }
  FSession.SetDataPath(path);
}

int TFileCommands::ImportData(const QString& path) {
  const QString title = QStringLiteral("Import sprite data...");
  const TDataFormat format = FSession.Settings().Format;
  // The limit is below 4 GiB, so a file of 4 GiB or more is refused too.
  const std::uint64_t limit = ImportLengthLimit(format.ByteMode, format.Masked);
  QByteArray bytes;
  switch (ReadWholeFile(path, qint64(limit), bytes)) {
    case TReadResult::CannotOpen:
      FDialogs.ShowError(QStringLiteral("Can't open this file!"), title);
      return -1;
    case TReadResult::TooLong:
      FDialogs.ShowError(QStringLiteral("File has unexpected length!"), title);
      return -1;
    case TReadResult::Ok:
      break;
  }
  FSession.SetDataPath(path);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  FSession.InterruptPointer();
  FSession.ExecuteImport(MakeImportStep(std::vector<std::uint8_t>(data, data + bytes.size())));
  // Every byte belongs to a frame read, so only an empty file reads none (and leaves one frame).
  return bytes.isEmpty() ? 0 : FSession.Settings().FrameCount;
}

// --- source text and images ---

QString TFileCommands::SourcePreview(const TSourceOptions& options) const {
  const std::string text = ExportSourceText(FSession.Document(), options);
  std::size_t end = 0;
  for (int line = 0; line < SourcePreviewLines && end != std::string::npos; ++line) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return QString::fromStdString(end == std::string::npos ? text : text.substr(0, end));
}

// BASIC takes line numbers up to 63,999 only: a text numbered past it is not written.
bool TFileCommands::SourceNumbersFit(const TSourceOptions& options) const {
  if (options.Dialect != TSourceDialect::Basic) return true;
  const std::string text = ExportSourceText(FSession.Document(), options);
  const auto lines = std::int64_t(std::count(text.begin(), text.end(), '\n'));
  if (BasicLineNumbersFit(options.BasicFirstLine, options.BasicStep, lines)) return true;
  FDialogs.ShowError(QStringLiteral("The %1 lines of BASIC would be numbered up to %2, past the last line number "
                                    "%3!\nChoose a lower first line or step, or more values per line.")
                         .arg(lines)
                         .arg(BasicLastLineNumber(options.BasicFirstLine, options.BasicStep, lines))
                         .arg(MaxBasicLineNumber),
                     SourceTitle);
  return false;
}

bool TFileCommands::ExportSource(const QString& path, TSourceOptions options) {
  if (options.Label.empty()) options.Label = LabelFromFileName(path.toStdString());
  if (!SourceNumbersFit(options)) return false;
  if (!WriteWholeFile(path, Bytes(ExportSourceText(FSession.Document(), options)))) {
    FDialogs.ShowError(QStringLiteral("Can't open this file for writing!"), SourceTitle);
    return false;
  }
  return true;
}

bool TFileCommands::ExportImage(const QString& path, const TImageExportChoice& choice) {
  std::vector<std::vector<std::uint8_t>> files;
  std::string error;
  if (choice.Format == TImageFormat::Gif) {
    TGifExport gif = ExportGif(FSession.Document(), choice.Gif);
    error = gif.Error;
    files.push_back(std::move(gif.File));
  } else {
    TPngExport png = ExportPng(FSession.Document(), choice.Png);
    error = png.Error;
    files = std::move(png.Files);
  }
  if (!error.empty()) {
    FDialogs.ShowError(QString::fromStdString(error), ExportImageTitle);
    return false;
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!WriteWholeFile(FramePath(path, i, files.size()), files[i])) {
      FDialogs.ShowError(QStringLiteral("Can't open this file for writing!"), ExportImageTitle);
      return false;
    }
  return true;
}

// The image is read into a second document with this one's data format; only an image that
// is read whole replaces the document, as one step.
bool TFileCommands::ImportImage(const QString& path, const TPngImportOptions& options) {
  QByteArray bytes;
  switch (ReadWholeFile(path, ImageFileLimit, bytes)) {
    case TReadResult::CannotOpen:
      FDialogs.ShowError(QStringLiteral("Can't open this file!"), ImportImageTitle);
      return false;
    case TReadResult::TooLong:
      FDialogs.ShowError(QStringLiteral("File has unexpected length!"), ImportImageTitle);
      return false;
    case TReadResult::Ok:
      break;
  }
  auto image = std::make_unique<TSpriteDocument>();
  image->Settings = FSession.Settings();
  const std::span png(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  const TImageImport read = ImportPng(png, options, *image);
  if (!read.Ok) {
    FDialogs.ShowError(QString::fromStdString(read.Error), ImportImageTitle);
    return false;
  }
  FSession.InterruptPointer();
  FSession.ExecuteImport(MakeReplaceStep("Import image", BuildDocumentFile(*image)));
  return true;
}

// --- recovery after a crash ---

void TFileCommands::StartRecovery(const QString& folder) {
  FRecovery = std::make_unique<TRecovery>(folder, [this] {
    return TRecoveredDocument{true, BuildDocumentFile(FSession.Document()), FSession.ProjectPath()};
  });
}

void TFileCommands::NoteRecoveryState() {
  if (!FRecovery) return;
  if (FSession.Modified())
    FRecovery->Changed();
  else
    FRecovery->Discard();
}

// Asked once, before a start-up file is opened, about each file left behind, the newest
// first: Yes loads it as a modified document with the project path it had, and the files not
// asked about yet stay for the next start; No removes it and goes on with the next. A damaged
// file is removed without a word. After a recovery a start-up file of another project is
// opened as File > Open opens one, after its question about unsaved changes; the start-up
// file that the recovered document was saved as is not opened: the copy is its newer state.
// A recovery folder that is not the user's own is neither written nor read: the user is told
// so once, since unsaved changes are then not kept. Yes is the default answer: Enter keeps
// the work.
void TFileCommands::OfferRecovery() {
  if (!FRecovery || FRecovery->Offered()) return;
  FRecovery->SetOffered();
  if (const QString problem = FRecovery->Problem(); !problem.isEmpty()) {
    FDialogs.ShowInformation(problem + QStringLiteral("\nUnsaved changes are not kept for recovery after a crash."),
                             QString::fromLatin1(BaseCaption));
    return;
  }
  std::vector<QString> doomed;
  std::vector<TLeftRecovery> copies = FindLeftRecoveries(FRecovery->Folder(), &doomed);
  FRecovery->RemoveLater(std::move(doomed));
  for (TLeftRecovery& left : copies) {
    const TRecoveredDocument recovered = ReadLeftRecovery(left);
    if (!recovered.Ok) {
      RemoveLeftRecovery(left);
      continue;
    }
    if (!FDialogs.AskYesNo(
            QStringLiteral("Unsaved changes from an earlier session were found.\nDo you want to recover them?"),
            QString::fromLatin1(BaseCaption), TDefaultAnswer::Yes)) {
      RemoveLeftRecovery(left);
      continue;
    }
    const std::span file(recovered.Project);
    Replace(
        [file](TSpriteDocument& d) {
          std::vector<std::uint8_t> stream(PixelStreamSize);
          LoadDocumentFile(d, file, std::span<std::uint8_t, PixelStreamSize>(stream));
        },
        true);
    FSession.SetProjectPath(recovered.ProjectPath);
    const QString startup = QFileInfo(FStartupFileName).canonicalFilePath();
    if (!startup.isEmpty() && startup == QFileInfo(recovered.ProjectPath).canonicalFilePath())
      FStartupFileName.clear();
    // This window's own copy first, then the old one goes: a crash in between loses nothing.
    FRecovery->WriteNow();
    RemoveLeftRecovery(left);
    return;
  }
}
