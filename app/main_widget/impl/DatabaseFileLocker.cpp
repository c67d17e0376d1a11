#include "app/main_widget/impl/DatabaseFileLocker.h"

#include <QDebug>
#include <QFileInfo>
#include <QLockFile>

#include "app/main_widget/impl/CacheFolder.h"

namespace main_widget_impl {

DatabaseFileLocker::DatabaseFileLocker(const DatabaseKey& key, QObject* parent) : QObject(parent), m_key(key) {}

DatabaseFileLocker::~DatabaseFileLocker() = default;

QString DatabaseFileLocker::obtainDataBaseFilePathName() {
  for (int n = 1; n <= CacheFolder::kMaxDatabaseDirCount; ++n) {
    const QString dirPath = CacheFolder::createDatabaseDir(m_key, n);
    auto lockFile = std::make_unique<QLockFile>(dirPath + QLatin1Char('/') + CacheFolder::lockFileName());
    // A lock left by a process that is gone must not block the folder; a live owner's native
    // lock keeps its file from being removed.
    lockFile->removeStaleLockFile();
    if (lockFile->tryLock(0)) {
      m_lockFile = std::move(lockFile);
      return dirPath + QLatin1Char('/') + CacheFolder::databaseFileName();
    }
  }
  qFatal("Cannot obtain database lock.");
  return QString();
}

QString DatabaseFileLocker::findFirstExistingUnlockedDatabaseDir(const DatabaseKey& key) {
  for (int n = 1; n <= CacheFolder::kMaxDatabaseDirCount; ++n) {
    const QString dirPath = CacheFolder::composeDatabaseDirPath(key, n);
    if (!QFileInfo(dirPath).isDir()) continue;
    const QString lockPath = dirPath + QLatin1Char('/') + CacheFolder::lockFileName();
    QLockFile lockFile(lockPath);
    lockFile.removeStaleLockFile();
    if (!QFileInfo::exists(lockPath)) return dirPath;
  }
  return QString();
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_DatabaseFileLocker.cpp"
