// The recovery file: written soon after a change and kept up while the user goes on editing,
// removed whenever the document has no unsaved changes, one for each window, and offered back
// at start-up when its process is gone. Every window here keeps its files in a temporary
// folder of its own; the user's data folder is never touched (QStandardPaths' test mode).

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "window/caption.h"
#include "exchange/project_document.h"
#include "files/file_io.h"
#include "files/recovery.h"
#include "support/random_fill.h"
#include "support/scripted_dialogs.h"

namespace {

const QString Question = QStringLiteral("Unsaved changes from an earlier session were found.\nDo you want to recover them?");

// The wall clock, as file times are kept.
qint64 RealtimeNs() {
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QStringList RecoveryFiles(const QString& dir) {
  return QDir(dir).entryList({"*.sprite"}, QDir::Files | QDir::Hidden, QDir::Name);
}

// A project file of its own: random pixels, 3 frames of 24 x 10.
std::vector<std::uint8_t> SomeProject(std::uint32_t seed) {
  TSpriteDocument d;
  d.Settings.Width = 24;
  d.Settings.Height = 10;
  d.Settings.FrameCount = 3;
  d.Settings.CurrentFrame = 1;
  FillRandom(d.Store, seed);
  return BuildDocumentFile(d);
}

// A recovery file and its path file as a process that is gone left them: no lock is held.
QString LeaveRecovery(const QString& dir, const std::vector<std::uint8_t>& project, const QString& projectPath,
                      int ageSeconds) {
  const QString path = dir + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".sprite";
  if (!WriteRecoveryFiles(path, {true, project, projectPath})) return {};
  QFile file(path);
  file.open(QIODevice::ReadWrite);
  file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
  return path;
}

// A process id that no process has: a child that has ended and been waited for.
pid_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// The lines of a lock as Qt writes it, with a process id of one that is gone.
QByteArray LockOfAGoneProcess(const QString& dir) {
  const QString path = dir + "/model.lock";
  QByteArray content;
  {
    QLockFile model(path);
    if (!model.tryLock(0)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines[0] = QByteArray::number(GoneProcess());
    content = lines.join('\n');
  }
  return content;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Ends the test program with a message when a step waits for longer than `seconds`.
struct TWatchdog {
  explicit TWatchdog(unsigned seconds) {
    ::signal(SIGALRM, [](int) {
      static const char message[] = "watchdog: the recovery start-up waited too long\n";
      [[maybe_unused]] const ssize_t written = ::write(2, message, sizeof message - 1);
      ::_exit(3);
    });
    ::alarm(seconds);
  }
  ~TWatchdog() { ::alarm(0); }
};

}  // namespace

class TRecoveryTest : public TEditorTestBase {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void writtenSoonAfterAChange();
  void keptUpWhileTheUserGoesOn();
  void removedWithoutUnsavedChanges_data();
  void removedWithoutUnsavedChanges();
  void eachWindowKeepsItsOwn();
  void pathFollowsTheDocumentAtOnce();
  void copyBeforeGoesWhenThePathChanges();
  void offeredAtStartup_data();
  void offeredAtStartup();
  void severalLeftAreAskedNewestFirst();
  void startupFileAfterARecovery_data();
  void startupFileAfterARecovery();
  void temporaryOfAFirstWrite_data();
  void temporaryOfAFirstWrite();
  void whatStandsForALock_data();
  void whatStandsForALock();
  void manyStaleCopiesClearedAtOnce();
  void folderThatIsNotTheUsersOwn_data();
  void folderThatIsNotTheUsersOwn();

 private:
  QString Folder() const { return FDir->filePath("recovery"); }
  void Edit() { E().MiInvertSprite->trigger(); }
};

void TRecoveryTest::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  // The program's own folder, in test mode, lies apart from the user's.
  QVERIFY(DefaultRecoveryFolder().contains("qttest"));
}

void TRecoveryTest::init() {
  QVERIFY(MakeEditor());
  E().StartRecovery(Folder());
  E().SetProjectFileName(Path("ship.sprite"));
}

void TRecoveryTest::cleanup() { QCOMPARE(DropEditor(), 0); }

void TRecoveryTest::writtenSoonAfterAChange() {
  TEditorProbe& e = E();
  QElapsedTimer clock;
  clock.start();
  Edit();
  QCOMPARE(RecoveryFiles(Folder()), QStringList());
  QTRY_VERIFY_WITH_TIMEOUT(!RecoveryFiles(Folder()).isEmpty(), 3000);
  QVERIFY2(clock.elapsed() >= 1800, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(RecoveryFiles(Folder()).size(), 1);
  const TRecoveredDocument read = ReadRecoveryFile(e.Recovery().FilePath());
  QVERIFY(read.Ok);
  QCOMPARE(read.Project, BuildDocumentFile(e.Document()));
  QCOMPARE(read.ProjectPath, Path("ship.sprite"));
  // A plain project file, which Open reads as any other, in a folder of the user's alone.
  QByteArray bytes;
  QCOMPARE(ReadWholeFile(e.Recovery().FilePath(), ProjectFileMaxSize, bytes), TReadResult::Ok);
  QCOMPARE(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), BuildDocumentFile(e.Document()));
  struct stat folder {};
  QCOMPARE(::stat(QFile::encodeName(Folder()).constData(), &folder), 0);
  QCOMPARE(folder.st_mode & 0777, mode_t(0700));
  TScriptedEditor other;
  other.Dialogs->Answers = {};
  other->LoadProject(e.Recovery().FilePath());
  QCOMPARE(other->ProjectFileName(), e.Recovery().FilePath());
  QCOMPARE(BuildDocumentFile(other->Document()), BuildDocumentFile(e.Document()));
  QCOMPARE(other.Dialogs->Unexpected, 0);
}

// A change every 100 ms does not put the copy off: it is written within two seconds of the
// first change all the same, and again within two seconds of the next. The write's time is
// the file's own; the timer cannot fire in the middle of an edit, so it may come as late as
// the longest edit (long under a sanitizer) after its two seconds, and then takes as long as a
// write takes (twice that is allowed, for a load that changes meanwhile), and no later.
void TRecoveryTest::keptUpWhileTheUserGoesOn() {
  TEditorProbe& e = E();
  // What one write of the copy takes here: the file's time is that of its last byte.
  QElapsedTimer writing;
  writing.start();
  QVERIFY(e.WriteRecoveryNow());
  const qint64 writeMs = writing.elapsed();
  e.DiscardRecovery();
  QElapsedTimer clock;
  clock.start();
  const qint64 firstChangeNs = RealtimeNs();
  qint64 longestEditMs = 0;
  QSet<qint64> writes;  // each write's time of change
  while (clock.elapsed() < 4500) {
    const qint64 editStart = clock.elapsed();
    Edit();
    longestEditMs = std::max(longestEditMs, clock.elapsed() - editStart);
    QTest::qWait(100);
    struct stat st {};
    if (::stat(QFile::encodeName(e.Recovery().FilePath()).constData(), &st) != 0) continue;
    writes.insert(qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec);
  }
  QVERIFY2(writes.size() >= 2, qPrintable(QString::number(writes.size())));
  const qint64 firstWriteMs = (*std::min_element(writes.begin(), writes.end()) - firstChangeNs) / 1'000'000;
  const qint64 allowedMs = TRecovery::WriteDelayMs + std::max<qint64>(300, longestEditMs + 100) + 2 * writeMs;
  QVERIFY2(firstWriteMs > 0 && firstWriteMs <= allowedMs,
           qPrintable(QString("%1 ms, allowed %2").arg(firstWriteMs).arg(allowedMs)));
  const TRecoveredDocument read = ReadRecoveryFile(e.Recovery().FilePath());
  QVERIFY(read.Ok);
}

void TRecoveryTest::removedWithoutUnsavedChanges_data() {
  QTest::addColumn<QString>("command");
  for (const char* command : {"Save", "Save as", "New", "Open", "undo to the saved state", "close, losing the changes"})
    QTest::newRow(command) << QString(command);
}

void TRecoveryTest::removedWithoutUnsavedChanges() {
  QFETCH(QString, command);
  TEditorProbe& e = E();
  const QString other = Path("other.sprite");
  QVERIFY(WriteWholeFile(other, SomeProject(3)));
  Edit();
  QVERIFY(e.WriteRecoveryNow());
  const QString file = e.Recovery().FilePath();
  QVERIFY(QFile::exists(file));
  Edit();  // a change not written yet, which must not come back either
  if (command == "Save") e.MiSave->trigger();
  if (command == "Save as") {
    D().Paths = {other};
    e.MiSaveAs->trigger();
  }
  if (command == "New") {
    D().Answers = {true};
    e.MiNew->trigger();
  }
  if (command == "Open") {
    D().Answers = {true};
    D().Paths = {other};
    e.MiOpen->trigger();
  }
  if (command == "undo to the saved state") {
    e.MiUndo->trigger();
    QVERIFY(e.Modified());
    e.MiUndo->trigger();
  }
  if (command == "close, losing the changes") {
    e.Window().show();
    D().Choices = {0};  // Yes
    QVERIFY(e.Window().close());
  }
  QVERIFY(!e.Modified() || command.startsWith("close"));
  QVERIFY(!QFile::exists(file));
  QTest::qWait(TRecovery::WriteDelayMs + 200);
  QCOMPARE(RecoveryFiles(Folder()), QStringList());
}

// Two windows, one folder: each its own file, neither taken for one left behind while both
// live; a window that ends without leave to lose its changes leaves its file for the next start.
void TRecoveryTest::eachWindowKeepsItsOwn() {
  TScriptedEditor second;
  second->StartRecovery(Folder());
  Edit();
  second->MiInvertSprite->trigger();
  second->MiShiftSprite1->trigger();
  QVERIFY(E().WriteRecoveryNow());
  QVERIFY(second->WriteRecoveryNow());
  QVERIFY(E().Recovery().FilePath() != second->Recovery().FilePath());
  QCOMPARE(RecoveryFiles(Folder()).size(), 2);
  QVERIFY(FindLeftRecoveries(Folder()).empty());

  // The second window goes with a change it has not written yet: it is written on the way.
  const QString secondFile = second->Recovery().FilePath();
  second->MiInvertSprite->trigger();
  const std::vector<std::uint8_t> last = BuildDocumentFile(second->Document());
  QCOMPARE(second.Dialogs->Unexpected, 0);  // the dialogs go with the window
  second.Editor.reset();
  std::vector<TLeftRecovery> left = FindLeftRecoveries(Folder());
  QCOMPARE(left.size(), std::size_t(1));
  QCOMPARE(left[0].File, secondFile);
  QCOMPARE(ReadRecoveryFile(secondFile).Project, last);
}

// A file of a previous version opened over a modified document: its message box waits while
// the copy may be written, and that copy names the file opened, not the one before.
void TRecoveryTest::pathFollowsTheDocumentAtOnce() {
  Edit();
  QVERIFY(E().WriteRecoveryNow());
  const QString old = Path("old.sprite");
  QVERIFY(WriteWholeFile(old, std::vector<std::uint8_t>{'S', 'P', 'R', 'J', 128, 64, 0x01, 0x80, 16, 100, 4, 3,
                                                        1, 0, 0, 0, 0x00}));
  TRecoveredDocument during;
  D().WhileInformation = [&] {
    QVERIFY(E().WriteRecoveryNow());
    during = ReadRecoveryFile(E().Recovery().FilePath());
  };
  D().Answers = {true};
  D().Paths = {old};
  E().MiOpen->trigger();
  QCOMPARE(D().Sequence(), (QStringList{"question:Open sprite project...", "open:Open sprite project...",
                                        "information:Open sprite project..."}));
  QVERIFY(E().Modified());
  QVERIFY(during.Ok);
  QCOMPARE(during.ProjectPath, old);
  QCOMPARE(during.Project, BuildDocumentFile(E().Document()));
}

// A new path is written before the new copy, and the copy before it goes first: when the path
// file cannot be written (here a folder stands in its place), no copy is left rather than the
// old document under the new path.
void TRecoveryTest::copyBeforeGoesWhenThePathChanges() {
  Edit();
  QVERIFY(E().WriteRecoveryNow());
  const QString file = E().Recovery().FilePath();
  const QString pathFile = RecoveryPathFile(file);
  QVERIFY(QFile::remove(pathFile));
  QVERIFY(QDir().mkdir(pathFile));
  E().SetProjectFileName(Path("other.sprite"));
  QVERIFY(!E().WriteRecoveryNow());
  QVERIFY(!QFile::exists(file));
  QVERIFY(QDir().rmdir(pathFile));
  QVERIFY(E().WriteRecoveryNow());
  QCOMPARE(ReadRecoveryFile(file).ProjectPath, Path("other.sprite"));
}

void TRecoveryTest::offeredAtStartup_data() {
  QTest::addColumn<QString>("left");     // what was left behind
  QTest::addColumn<bool>("answer");      // to the question, when it is asked
  QTest::addColumn<bool>("startup");     // a start-up file is named too
  QTest::newRow("Yes") << "whole" << true << false;
  QTest::newRow("No, with a start-up file") << "whole" << false << true;
  QTest::newRow("damaged, with a start-up file") << "damaged" << false << true;
  QTest::newRow("cut short") << "cut" << false << false;
  QTest::newRow("a living window's file") << "living" << false << true;
}

void TRecoveryTest::offeredAtStartup() {
  QFETCH(QString, left);
  QFETCH(bool, answer);
  QFETCH(bool, startup);
  // The window of init stands for a living one; a new window starts as the program would.
  QVERIFY(QDir().mkpath(Folder()));
  const QString projectPath = Path("saved/ship.sprite");
  QVERIFY(QDir().mkpath(Path("saved")));
  const std::vector<std::uint8_t> project = SomeProject(11);
  std::vector<std::uint8_t> bytes = project;
  if (left == "damaged") bytes[5] = 0xFF;  // a plane side out of range
  if (left == "cut") bytes.resize(bytes.size() / 2);
  QString leftFile;
  if (left == "living") {
    Edit();
    QVERIFY(E().WriteRecoveryNow());
    leftFile = E().Recovery().FilePath();
  } else {
    leftFile = LeaveRecovery(Folder(), bytes, projectPath, 60);
  }
  const QString startupFile = Path("startup.sprite");
  const std::vector<std::uint8_t> startupProject = SomeProject(12);
  QVERIFY(WriteWholeFile(startupFile, startupProject));

  TScriptedEditor window;
  window.Dialogs->Answers = {answer};
  window->StartRecovery(Folder());
  if (startup) window->SetStartupFileName(startupFile);
  window->Window().show();
  QTRY_VERIFY(window->Recovery().Offered() && window->StartupFileName().isEmpty());
  QTest::qWait(20);

  const bool asked = left == "whole";
  QCOMPARE(window.Dialogs->Sequence(), asked ? QStringList{"question:Deduzu Sprite Editor"} : QStringList());
  if (asked) {
    QCOMPARE(window.Dialogs->Shown[0].Text, Question);
    QVERIFY2(window.Dialogs->Shown[0].DefaultYes, "Enter must keep the work");
  }
  window.Dialogs->Answers.clear();
  QCOMPARE(QFile::exists(leftFile), left == "living");
  if (asked && answer) {
    QCOMPARE(BuildDocumentFile(window->Document()), project);
    QVERIFY(window->Modified());
    QCOMPARE(window->ProjectFileName(), projectPath);
    QCOMPARE(window->Window().windowTitle(),
             QString::fromStdString(BuildCaption(BaseCaption, true, projectPath.toStdString())));

    // This window keeps its own copy at once.
    QCOMPARE(ReadRecoveryFile(window->Recovery().FilePath()).Project, project);
    // Ctrl+S saves to the project path the document had.
    window->MiSave->trigger();
    QVERIFY(!window->Modified());
    QByteArray saved;
    QCOMPARE(ReadWholeFile(projectPath, 1 << 22, saved), TReadResult::Ok);
    QCOMPARE(saved, QByteArray(reinterpret_cast<const char*>(project.data()), qsizetype(project.size())));
    QVERIFY(!QFile::exists(window->Recovery().FilePath()));
  } else if (startup) {
    QCOMPARE(BuildDocumentFile(window->Document()), startupProject);
    QCOMPARE(window->ProjectFileName(), startupFile);
  } else {
    QVERIFY(!window->Modified());
    QCOMPARE(window->ProjectFileName(), QString());
  }
  QCOMPARE(window.Dialogs->Unexpected, 0);
}

// The newest first; No removes one and asks about the next; Yes ends the questions, and the
// files not asked about stay for the next start.
void TRecoveryTest::severalLeftAreAskedNewestFirst() {
  QVERIFY(QDir().mkpath(Folder()));
  const QString oldest = LeaveRecovery(Folder(), SomeProject(1), Path("a.sprite"), 300);
  const QString middle = LeaveRecovery(Folder(), SomeProject(2), Path("b.sprite"), 200);
  const QString newest = LeaveRecovery(Folder(), SomeProject(3), Path("c.sprite"), 100);
  TScriptedEditor window;
  window.Dialogs->Answers = {false, true};
  window->StartRecovery(Folder());
  window->Window().show();
  QTRY_VERIFY(window->Recovery().Offered());
  QTest::qWait(20);
  QCOMPARE(window.Dialogs->Sequence(), (QStringList{"question:Deduzu Sprite Editor", "question:Deduzu Sprite Editor"}));
  QCOMPARE(BuildDocumentFile(window->Document()), SomeProject(2));
  QCOMPARE(window->ProjectFileName(), Path("b.sprite"));
  QVERIFY(!QFile::exists(newest));
  QVERIFY(!QFile::exists(middle));
  QVERIFY(QFile::exists(oldest));
  QCOMPARE(window.Dialogs->Unexpected, 0);
  // Not asked again while the program runs: a second showing asks nothing.
  window->Window().hide();
  window->Window().show();
  QTest::qWait(20);
  QCOMPARE(window.Dialogs->Shown.size(), std::size_t(2));
}

// Yes to the recovery, with a start-up file named too. The start-up file the recovered
// document was saved as is not opened: the copy is its newer state. Another start-up file is
// opened as Open opens one: after the question about unsaved changes, whose No keeps the
// recovered document.
void TRecoveryTest::startupFileAfterARecovery_data() {
  QTest::addColumn<bool>("sameFile");
  QTest::addColumn<bool>("answer");  // to Open's question, when it is asked
  QTest::newRow("the recovered project's own file") << true << false;
  QTest::newRow("another file, No") << false << false;
  QTest::newRow("another file, Yes") << false << true;
}

void TRecoveryTest::startupFileAfterARecovery() {
  QFETCH(bool, sameFile);
  QFETCH(bool, answer);
  QVERIFY(QDir().mkpath(Folder()));
  const QString projectPath = Path("ship.sprite");
  const std::vector<std::uint8_t> recovered = SomeProject(21), saved = SomeProject(22), other = SomeProject(23);
  QVERIFY(WriteWholeFile(projectPath, saved));
  QVERIFY(WriteWholeFile(Path("other.sprite"), other));
  const QString leftFile = LeaveRecovery(Folder(), recovered, projectPath, 60);
  TScriptedEditor window;
  window.Dialogs->Answers = {true, answer};
  window->StartRecovery(Folder());
  window->SetStartupFileName(sameFile ? Path("./ship.sprite") : Path("other.sprite"));
  window->Window().show();
  QTRY_VERIFY(window->Recovery().Offered() && window->StartupFileName().isEmpty());
  QTest::qWait(20);
  QStringList expected{"question:Deduzu Sprite Editor"};
  if (!sameFile) expected << "question:Open sprite project...";
  QCOMPARE(window.Dialogs->Sequence(), expected);
  QVERIFY(!QFile::exists(leftFile));
  const bool opened = !sameFile && answer;
  QCOMPARE(BuildDocumentFile(window->Document()), opened ? other : recovered);
  QCOMPARE(window->ProjectFileName(), opened ? Path("other.sprite") : projectPath);
  QCOMPARE(window->Modified(), !opened);
  window.Dialogs->Answers.clear();
  QCOMPARE(window.Dialogs->Unexpected, 0);
}

// A process killed during its very first write leaves a lock, perhaps the path file, and the
// writer's temporary file, but no recovery file. Once the process is gone both are removed, and nothing is offered; while
// its window lives, both stay. Another window's temporary is never touched.
void TRecoveryTest::temporaryOfAFirstWrite_data() {
  QTest::addColumn<bool>("gone");
  QTest::newRow("its process gone") << true;
  QTest::newRow("its window living") << false;
}

void TRecoveryTest::temporaryOfAFirstWrite() {
  QFETCH(bool, gone);
  QVERIFY(QDir().mkpath(Folder()));
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString lockPath = Folder() + "/" + id + ".lock";
  const QString temporary = Folder() + "/." + id + ".sprite.Ab3xYz";
  const QString otherTemporary = Folder() + "/.other.sprite.Ab3xYz";
  const QString pathFile = Folder() + "/" + id + ".path";
  QVERIFY(WriteWholeFile(pathFile, std::vector<std::uint8_t>{'/', 'a'}));
  QVERIFY(WriteWholeFile(temporary, SomeProject(5)));
  QVERIFY(WriteWholeFile(otherTemporary, SomeProject(6)));

  QLockFile living(lockPath);
  QVERIFY(living.tryLock(0));
  if (gone) {
    // The same lock as a process that has ended wrote it: its first line, the process id,
    // names a child that has been waited for.
    QFile file(lockPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    QVERIFY(child > 0);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    lines[0] = QByteArray::number(child);
    living.unlock();
    QFile stale(lockPath);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    QCOMPARE(stale.write(lines.join('\n')), qint64(lines.join('\n').size()));
  }

  QVERIFY(FindLeftRecoveries(Folder()).empty());
  QCOMPARE(QFile::exists(temporary), !gone);
  QCOMPARE(QFile::exists(pathFile), !gone);
  QCOMPARE(QFile::exists(lockPath), !gone);
  QVERIFY(QFile::exists(otherTemporary));
}

// What stands where a left copy's lock belongs never holds the start-up up, and nothing it
// names is read or changed: a pipe, a link to an endless device, a file too long for a lock.
// A lock that cannot be read (empty, garbage) is judged by whether a living process holds it,
// so a copy whose process is gone is offered; a living window's lock stays its own.
void TRecoveryTest::whatStandsForALock_data() {
  QTest::addColumn<QString>("lock");
  QTest::addColumn<bool>("offered");
  QTest::newRow("a FIFO") << "fifo" << true;
  QTest::newRow("a link to /dev/zero") << "zero" << true;
  QTest::newRow("a link to a file outside") << "outside" << true;
  QTest::newRow("a long file") << "long" << true;
  QTest::newRow("empty") << "empty" << true;
  QTest::newRow("garbage") << "garbage" << true;
  QTest::newRow("a living window's lock, emptied") << "living" << false;
}

void TRecoveryTest::whatStandsForALock() {
  QFETCH(QString, lock);
  QFETCH(bool, offered);
  QVERIFY(QDir().mkpath(Folder()));
  const QString outside = Path("outside.txt");
  const QByteArray outsideBytes = "not a lock\n";
  QVERIFY(WriteBytes(outside, outsideBytes));
  QVERIFY(QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
  const QFileDevice::Permissions outsidePermissions = QFile::permissions(outside);

  QString copy;
  if (lock == "living") {
    Edit();
    QVERIFY(E().WriteRecoveryNow());
    copy = E().Recovery().FilePath();
  } else {
    copy = LeaveRecovery(Folder(), SomeProject(31), Path("ship.sprite"), 60);
  }
  QVERIFY(!copy.isEmpty());
  const QString lockPath = copy.left(copy.size() - 7) + ".lock";
  const QByteArray lockName = QFile::encodeName(lockPath);
  if (lock == "fifo") QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
  if (lock == "zero") QCOMPARE(::symlink("/dev/zero", lockName.constData()), 0);
  if (lock == "outside") QCOMPARE(::symlink(QFile::encodeName(outside).constData(), lockName.constData()), 0);
  if (lock == "long") QVERIFY(WriteBytes(lockPath, QByteArray(1 << 20, '7')));
  if (lock == "empty") QVERIFY(WriteBytes(lockPath, {}));
  if (lock == "garbage") QVERIFY(WriteBytes(lockPath, "\x01\x02 no process here\n\n"));
  if (lock == "living") QVERIFY(::truncate(lockName.constData(), 0) == 0);

  TScriptedEditor window;
  window.Dialogs->Answers = {false};
  {
    const TWatchdog watchdog(20);
    window->StartRecovery(Folder());
    window->Window().show();
    QTRY_VERIFY(window->Recovery().Offered());
  }
  QCOMPARE(window.Dialogs->Sequence(), offered ? QStringList{"question:Deduzu Sprite Editor"} : QStringList());
  window.Dialogs->Answers.clear();
  QCOMPARE(QFile::exists(copy), !offered);  // No removes it
  // Nothing the lock named was read or changed.
  QByteArray after;
  QCOMPARE(ReadWholeFile(outside, 1 << 10, after), TReadResult::Ok);
  QCOMPARE(after, outsideBytes);
  QCOMPARE(QFile::permissions(outside), outsidePermissions);
  QCOMPARE(window.Dialogs->Unexpected, 0);
}

// Copies left by processes that are gone, all damaged and each with the lock of its process,
// in their thousands: the start-up goes over the folder once and is done within a second; the
// files go in the moments after, while the window goes on.
void TRecoveryTest::manyStaleCopiesClearedAtOnce() {
  constexpr int Copies = 20000;
  QVERIFY(QDir().mkpath(Folder()));
  const QByteArray lock = LockOfAGoneProcess(FDir->path());
  QVERIFY(!lock.isEmpty());
  const QByteArray damaged = "SPRJ damaged";
  for (int i = 0; i < Copies; ++i) {
    const QByteArray stem = QFile::encodeName(Folder()) + "/" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    for (const auto& [suffix, bytes] : {std::pair{".sprite", damaged}, {".lock", lock}}) {
      const int fd = ::open((stem + suffix).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      QVERIFY(fd >= 0);
      QCOMPARE(::write(fd, bytes.constData(), std::size_t(bytes.size())), ssize_t(bytes.size()));
      ::close(fd);
    }
  }
  TScriptedEditor window;
  window->StartRecovery(Folder());
  QElapsedTimer clock;
  clock.start();
  window->OfferRecovery();
  const qint64 startup = clock.elapsed();
  QTRY_VERIFY_WITH_TIMEOUT(!window->Recovery().Sweeping(), 30000);
  const qint64 cleared = clock.elapsed();
  qInfo("%d damaged copies with their locks: start-up done in %lld ms, all removed in %lld ms", Copies, startup,
        cleared);
#if defined(__SANITIZE_ADDRESS__)
  constexpr qint64 AllowedMs = 5000;  // the sanitizer build runs several times slower
#else
  constexpr qint64 AllowedMs = 1000;
#endif
  QVERIFY2(startup < AllowedMs, qPrintable(QString::number(startup)));
  QCOMPARE(window.Dialogs->Sequence(), QStringList());
  // Only the locks of the two living windows are left.
  QStringList left = QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  QCOMPARE(left.size(), 2);
  for (const QString& name : left) QVERIFY2(name.endsWith(".lock"), qPrintable(name));
}

// A recovery folder that is not the user's own keeps no copy and offers none, changes nothing
// it names or holds, and the window says so once.
void TRecoveryTest::folderThatIsNotTheUsersOwn_data() {
  QTest::addColumn<QString>("folder");
  QTest::newRow("a link to a folder") << "link to folder";
  QTest::newRow("a link to a file") << "link to file";
  QTest::newRow("a file") << "file";
  QTest::newRow("another user's folder") << "other user";
}

void TRecoveryTest::folderThatIsNotTheUsersOwn() {
  QFETCH(QString, folder);
  const QString elsewhere = Path("elsewhere");
  const QString file = Path("plain.txt");
  const QString leftCopy = LeaveRecovery(elsewhere, SomeProject(41), Path("ship.sprite"), 60);
  QVERIFY(!leftCopy.isEmpty());
  QVERIFY(QFile::setPermissions(elsewhere, QFile::permissions(elsewhere) | QFileDevice::ReadOther |
                                               QFileDevice::ExeOther | QFileDevice::WriteOther));
  QVERIFY(WriteBytes(file, "plain"));
  QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
  const QString recovery = Path("recovery-here");
  if (folder == "link to folder")
    QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(recovery).constData()), 0);
  if (folder == "link to file")
    QCOMPARE(::symlink(QFile::encodeName(file).constData(), QFile::encodeName(recovery).constData()), 0);
  if (folder == "file") QVERIFY(WriteBytes(recovery, "plain"));
  if (folder == "other user") {
    if (::geteuid() != 0) QSKIP("giving a folder to another user needs root");
    QVERIFY(QDir().mkpath(recovery));
    QCOMPARE(::chown(QFile::encodeName(recovery).constData(), 65534, 65534), 0);  // nobody
    QVERIFY(QFile::setPermissions(recovery, QFile::permissions(recovery) | QFileDevice::WriteOther |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
  }
  const auto listing = [&] { return QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
  const QStringList elsewhereBefore = listing();
  const QFileDevice::Permissions elsewhereMode = QFile::permissions(elsewhere);
  const QFileDevice::Permissions fileMode = QFile::permissions(file);
  const QFileDevice::Permissions recoveryMode = QFile::permissions(recovery);

  TScriptedEditor window;
  window->StartRecovery(recovery);
  window->Window().show();
  QTRY_VERIFY(window->Recovery().Offered());
  QCOMPARE(window.Dialogs->Sequence(), QStringList{"information:Deduzu Sprite Editor"});
  QVERIFY2(window.Dialogs->Shown[0].Text.contains(recovery), qPrintable(window.Dialogs->Shown[0].Text));
  window->MiInvertSprite->trigger();
  QVERIFY(!window->WriteRecoveryNow());
  window->Window().hide();
  window->Window().show();
  QTest::qWait(20);
  QCOMPARE(window.Dialogs->Shown.size(), std::size_t(1));  // said once
  window.Editor.reset();

  QCOMPARE(listing(), elsewhereBefore);
  QCOMPARE(QFile::permissions(elsewhere), elsewhereMode);
  QCOMPARE(QFile::permissions(file), fileMode);
  QCOMPARE(QFile::permissions(recovery), recoveryMode);
  QByteArray plain;
  QCOMPARE(ReadWholeFile(file, 64, plain), TReadResult::Ok);
  QCOMPARE(plain, QByteArray("plain"));
  if (folder == "other user") QCOMPARE(QDir(recovery).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TRecoveryTest)
#include "recovery_test.moc"
