#include "app/main_widget/impl/DatabaseFileLocker.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLockFile>

#include "app/main_widget/impl/CacheFolder.h"
#include "core/misc/FileUtil.h"

namespace main_widget_impl {

namespace {

QString lockErrorText(QLockFile::LockError error) {
  switch (error) {
    case QLockFile::PermissionError:
      return QStringLiteral("no permission, or a read-only disk");
    case QLockFile::UnknownError:
      return QStringLiteral("the disk may be full");
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
      break;
  }
  return QStringLiteral("error %1").arg(int(error));
}

// Reading what is no lock could block for good (a FIFO) or never end (a link to a device). False
// (logged) when something that is no lock stays in a place that QLockFile reads.
bool setAsideWhatIsNoLock(const QString& lockPath) {
  const QDateTime now = QDateTime::currentDateTime();
  bool isClear = true;
  for (const QString& path : FileUtil::lockFilePlaces(lockPath))
    isClear = FileUtil::setAsideWhatIsUnfitToOpen(path, FileUtil::kMaxLockFileBytes, now) && isClear;
  return isClear;
}

}  // namespace

DatabaseFileLocker::DatabaseFileLocker(const DatabaseKey& key, QObject* parent) : QObject(parent), m_key(key) {}

DatabaseFileLocker::~DatabaseFileLocker() = default;

QString DatabaseFileLocker::obtainDataBaseFilePathName() {
  for (int n = 1; n <= CacheFolder::kMaxDatabaseDirCount; ++n) {
    QStringList madeFolders;
    const QString dirPath = CacheFolder::createDatabaseDir(m_key, n, &madeFolders);
    if (dirPath.isEmpty()) {
      CacheFolder::removeMadeFolders(madeFolders);
      // Logged by the cache folder already.
      m_problem = QLatin1String("Cannot create cache directory: \"") + CacheFolder::composeDatabaseDirPath(m_key, n) +
                  QLatin1String("\".");
      return QString();
    }
    const QString lockPath = dirPath + QLatin1Char('/') + CacheFolder::lockFileName();
    if (!setAsideWhatIsNoLock(lockPath)) {
      CacheFolder::removeMadeFolders(madeFolders);
      return giveUp(QLatin1String("Cannot obtain database lock: what stands in the place of the lock file is no "
                                  "lock and cannot be set aside: \"") +
                    lockPath + QLatin1String("\"."));
    }
    auto lockFile = std::make_unique<QLockFile>(lockPath);
    // A lock left by a process that is gone must not block the folder; a live owner's native
    // lock keeps its file from being removed.
    lockFile->removeStaleLockFile();
    if (lockFile->tryLock(0)) {
      m_lockFile = std::move(lockFile);
      return dirPath + QLatin1Char('/') + CacheFolder::databaseFileName();
    }
    const QLockFile::LockError error = lockFile->error();
    lockFile.reset();
    CacheFolder::removeMadeFolders(madeFolders);
    // Only another running client makes the next folder worth a try.
    if (error != QLockFile::LockFailedError)
      return giveUp(QLatin1String("Cannot obtain database lock: the lock file cannot be written (") +
                    lockErrorText(error) + QLatin1String("): \"") + lockPath + QLatin1String("\"."));
  }
  return giveUp(QLatin1String("Cannot obtain database lock: other running clients hold all ") +
                QString::number(CacheFolder::kMaxDatabaseDirCount) + QLatin1String(" folders of \"") +
                CacheFolder::composeDatabaseDirPath(m_key, 1) + QLatin1String("\"."));
}

QString DatabaseFileLocker::giveUp(const QString& problem) {
  qCritical().noquote() << problem;
  m_problem = problem;
  return QString();
}

QString DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(const DatabaseKey& key) {
  for (int n = 1; n <= CacheFolder::kMaxDatabaseDirCount; ++n) {
    const QString dirPath = CacheFolder::composeDatabaseDirPath(key, n);
    if (!QFileInfo(dirPath).isDir()) continue;
    const QString lockPath = dirPath + QLatin1Char('/') + CacheFolder::lockFileName();
    // What is no lock no client holds. Where it cannot be moved, the folder is free all the same:
    // taking it fails and says why.
    if (!setAsideWhatIsNoLock(lockPath)) return dirPath;
    QLockFile lockFile(lockPath);
    lockFile.removeStaleLockFile();
    if (!QFileInfo::exists(lockPath)) return dirPath;
  }
  return QString();
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_DatabaseFileLocker.cpp"
