#pragma once
// The File menu and the document's files: New, Open, Save, Save as, raw Import and Export, the
// source and image exports, Import image, Exit and About; the start-up project, a dropped file,
// the question before the window closes, a project file changed by another program, and the
// recovery copy kept while there are unsaved changes. The window's title follows the
// document's identity from here.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "files/export_choices.h"
#include "files/file_memory.h"
#include "files/file_stamp.h"
#include "files/recent_files.h"
#include "image/png_import.h"

class QMainWindow;
class TCommands;
class TDialogs;
struct TFileDialogSetup;
class TEditorSession;
class TRecentMenu;
class TRecovery;
struct TSpriteDocument;

class TFileCommands : public QObject {
  Q_OBJECT

 public:
  TFileCommands(TEditorSession& session, TDialogs& dialogs, TCommands& commands, QMainWindow* window);
  ~TFileCommands() override;

  // --- the menu ---
  void MiNewClick(QObject* Sender);
  void MiOpenClick(QObject* Sender);
  void MiSaveClick(QObject* Sender);
  void MiSaveAsClick(QObject* Sender);
  void MiImportClick(QObject* Sender);
  void MiExportClick(QObject* Sender);
  void MiExportSourceClick(QObject* Sender);
  void MiImportImageClick(QObject* Sender);
  void MiExportImageClick(QObject* Sender);
  void MiExitClick(QObject* Sender);
  void MenuAboutClick(QObject* Sender);

  // --- the window's own events ---
  void FormShow();
  void FormCloseQuery(QObject* Sender, bool& CanClose);
  // The window became the active one.
  void FormActivate();
  // A local file dropped onto the window, opened as Open opens the file its dialog chose.
  void FormDropFile(const QString& path);
  // Open and a dropped file replace the document: true when there are no unsaved changes or
  // the user agrees to lose them.
  bool MayReplaceForOpen();

  // --- project file and raw sprite data ---
  // False when the file could not be written; the user has been told.
  bool SaveProject(const QString& path);
  void LoadProject(const QString& path);
  void ExportData(const QString& path);
  // Frames read (0 .. 128), or -1 when the file was refused; the user has been told.
  int ImportData(const QString& path);
  // Source text and images; false when nothing was written or read (the user has been told).
  // The first SourcePreviewLines lines of the text Export source would write.
  static constexpr int SourcePreviewLines = 40;
  QString SourcePreview(const TSourceOptions& options) const;
  // False, with a message, when BASIC text would be numbered past its last line number.
  bool SourceNumbersFit(const TSourceOptions& options) const;
  bool ExportSource(const QString& path, TSourceOptions options);
  bool ExportImage(const QString& path, const TImageExportChoice& choice);
  bool ImportImage(const QString& path, const TPngImportOptions& options);

  // --- recovery after a crash ---
  // The window's recovery file; none until StartRecovery (the program starts it, tests may).
  void StartRecovery(const QString& folder);
  TRecovery* Recovery() const { return FRecovery.get(); }
  // The start-up question about recovery files left by processes that are gone.
  void OfferRecovery();

  // The project named on the command line, opened when the window first shows.
  const QString& StartupFileName() const { return FStartupFileName; }
  // The choices Export source offers next.
  const TSourceOptions& SourceOptions() const { return FSourceOptions; }
  // The dialogs' choices, the folders and the recent projects, as kept between runs.
  TFileMemory Memory() const;
  void SetMemory(const TFileMemory& memory);
  // File > Open recent: as Open with this file chosen. A file that is gone leaves the list.
  void OpenRecent(const QString& path);
  void SetStartupFileName(const QString& path) { FStartupFileName = path; }

 signals:
  // New made a document afresh: the canvas goes back to its top left.
  void DocumentRenewed();

 private:
  void Replace(const std::function<void(TSpriteDocument&)>& replace, bool modified);
  // A file dialog of one kind opens in the folder that kind was last taken from or written to,
  // unless it starts from a file of the document. The Ask calls keep the folder of the file
  // chosen; a project's folder is kept once it has been opened or saved (NoteRecent).
  TFileDialogSetup KindSetup(TFileKind kind, TFileDialogSetup setup) const;
  QString AskOpenPath(TFileKind kind, const TFileDialogSetup& setup);
  QString AskSavePath(TFileKind kind, const TFileDialogSetup& setup);
  void NoteRecent(const QString& path);
  void MarkSaved();
  void UpdateCaption();
  // After every change of the document or of its modified mark: the recovery file is
  // rewritten soon while there are unsaved changes, and removed when there are none.
  void NoteRecoveryState();

  TEditorSession& FSession;
  TDialogs& FDialogs;
  QMainWindow* FWindow;
  std::unique_ptr<TRecovery> FRecovery;
  QString FStartupFileName;
  QString FVersion;
  bool FHoldCaption = false;  // the title waits for a message box about the file being opened
  // The project file as it was read or last written, and a change of it on disk the user
  // chose not to reload.
  TProjectStamp FProjectStamp;
  TFileStamp FDeclinedStamp;
  // The choices of the source and image dialogs, kept while the program runs.
  TSourceOptions FSourceOptions{.Label = {}};
  TImageExportChoice FImageExportChoice;
  TPngImportOptions FImageImportOptions;
  std::array<QString, FileKindCount> FFolders;
  TRecentFiles FRecent;
  TRecentMenu* FRecentMenu = nullptr;
};
