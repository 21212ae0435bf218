#include "files/recovery.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "exchange/project_file.h"
#include "files/file_io.h"

namespace {

constexpr qint64 MaxPathBytes = 1 << 16;

// The path without the extension of its file name.
QString Stem(const QString& file) {
  const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
  return dot > file.lastIndexOf(QLatin1Char('/')) ? file.left(dot) : file;
}
QString LockPath(const QString& file) { return Stem(file) + QStringLiteral(".lock"); }

// Locks a window's lock file when no living process holds it; a lock of a process that is gone
// is taken over.
std::unique_ptr<QLockFile> TakeLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);  // a living window's lock never grows stale by its age
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

// Removes the recovery file and path file of `id` in `dir`, and the writer's temporary files
// of both (named ".<name>.XXXXXX").
void RemoveFilesOf(const QDir& dir, const QString& id) {
  QFile::remove(dir.filePath(id + QStringLiteral(".sprite")));
  QFile::remove(dir.filePath(id + QStringLiteral(".path")));
  for (const QString& temporary : dir.entryList({QLatin1Char('.') + id + QStringLiteral(".sprite.*"),
                                                 QLatin1Char('.') + id + QStringLiteral(".path.*")},
                                                QDir::Files | QDir::Hidden))
    QFile::remove(dir.filePath(temporary));
}

bool WritePathFile(const QString& recoveryFile, const QString& projectPath) {
  const QByteArray path = projectPath.toUtf8().left(MaxPathBytes);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(path.constData());
  return WriteWholeFile(RecoveryPathFile(recoveryFile), std::span(bytes, std::size_t(path.size())), TSync::None);
}

// The folder, made when it is missing (again, should it have gone), for the user alone.
void MakeFolder(const QString& folder) {
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

QString RecoveryPathFile(const QString& recoveryFile) { return Stem(recoveryFile) + QStringLiteral(".path"); }

QString DefaultRecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

bool WriteRecoveryFiles(const QString& recoveryFile, const TRecoveredDocument& content) {
  return WritePathFile(recoveryFile, content.ProjectPath) && WriteWholeFile(recoveryFile, content.Project, TSync::None);
}

TRecoveredDocument ReadRecoveryFile(const QString& path) {
  TRecoveredDocument recovered;
  QByteArray bytes;
  if (ReadWholeFile(path, ProjectFileMaxSize, bytes) != TReadResult::Ok) return recovered;
  const std::span project(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
  const TProjectStatus status = CheckProjectFile(project);
  if (status.Result != TProjectResult::Ok || status.PreviousVersion) return recovered;
  recovered.Project.assign(project.begin(), project.end());
  QByteArray projectPath;
  if (ReadWholeFile(RecoveryPathFile(path), MaxPathBytes, projectPath) == TReadResult::Ok)
    recovered.ProjectPath = QString::fromUtf8(projectPath);
  recovered.Ok = true;
  return recovered;
}

TRecovery::TRecovery(const QString& folder, std::function<TRecoveredDocument()> content)
    : FFolder(folder), FId(QUuid::createUuid().toString(QUuid::WithoutBraces)), FContent(std::move(content)) {
  MakeFolder(FFolder);
  FLock = TakeLock(FFolder + QLatin1Char('/') + FId + QStringLiteral(".lock"));
  FTimer.setSingleShot(true);
  FTimer.setInterval(WriteDelayMs);
  connect(&FTimer, &QTimer::timeout, this, [this] { WriteNow(); });
}

TRecovery::~TRecovery() {
  if (FTimer.isActive()) WriteNow();
}

QString TRecovery::FilePath() const { return FFolder + QLatin1Char('/') + FId + QStringLiteral(".sprite"); }

// The timer is not restarted by later changes: while the user keeps drawing, the file is
// still rewritten every WriteDelayMs.
// Without its lock (a folder that takes no file) the window keeps no copy: another process
// would take it for one left behind.
void TRecovery::Changed() {
  if (FLock && !FTimer.isActive()) FTimer.start();
}

void TRecovery::Discard() {
  FTimer.stop();
  QFile::remove(FilePath());
  QFile::remove(RecoveryPathFile(FilePath()));
  FWrittenPath.reset();
}

// The path file is rewritten only when the path changed, and always before the project file,
// and the copy of the document before goes first: a kill or a failure between the writes
// leaves no copy, or the new path with no document, never one document under the other's path.
// Not synced to the disk: the copy guards against the program's end, not the system's, and
// a sync every two seconds would make the user wait.
bool TRecovery::WriteNow() {
  FTimer.stop();
  if (!FLock) return false;
  MakeFolder(FFolder);
  const TRecoveredDocument content = FContent();
  if (FWrittenPath != content.ProjectPath) {
    QFile::remove(FilePath());
    if (!WritePathFile(FilePath(), content.ProjectPath)) {
      FWrittenPath.reset();
      return false;
    }
    FWrittenPath = content.ProjectPath;
  }
  return WriteWholeFile(FilePath(), content.Project, TSync::None);
}

std::vector<TLeftRecovery> FindLeftRecoveries(const QString& folder) {
  std::vector<TLeftRecovery> left;
  const QDir dir(folder);
  for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.sprite")}, QDir::Files)) {
    auto lock = TakeLock(LockPath(info.filePath()));
    if (lock) left.push_back({info.filePath(), info.lastModified(), std::move(lock)});
  }
  // A process killed during its very first write leaves a lock and perhaps a path file and
  // the writer's temporary files, but no recovery file.
  for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.lock")}, QDir::Files)) {
    const QString id = info.completeBaseName();
    if (QFileInfo::exists(dir.filePath(id + QStringLiteral(".sprite")))) continue;
    if (auto lock = TakeLock(info.filePath())) {
      RemoveFilesOf(dir, id);
      lock->unlock();  // removes it
    }
  }
  std::sort(left.begin(), left.end(),
            [](const TLeftRecovery& a, const TLeftRecovery& b) { return a.Written > b.Written; });
  return left;
}

void RemoveLeftRecovery(TLeftRecovery& left) {
  const QFileInfo info(left.File);
  RemoveFilesOf(info.dir(), info.completeBaseName());
  if (left.Lock) left.Lock->unlock();
}
