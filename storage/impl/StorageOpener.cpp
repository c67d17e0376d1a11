#include "storage/StorageOpener.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <limits>
#include <memory>

#include "core/misc/FileUtil.h"
#include "core/prime/DataLayerException.h"
#include "core/time/UtcClock.h"
#include "storage/impl/DamagedDatabaseFiles.h"
#include "storage/impl/StorageImpl.h"

namespace {

using storage_impl::DamagedDatabaseFiles;

bool isLockedByAnother(const DataLayerException& exception) {
  const int primaryCode = exception.primaryResultCode();
  return primaryCode == SQLITE_BUSY || primaryCode == SQLITE_LOCKED;
}

// The file itself is at fault: damaged, or holding tables this version cannot set up (another
// schema under our name), which no second try mends. Anything else (rights, the disk, memory) may
// leave a sound file.
bool isFaultOfTheFile(const DataLayerException& exception) {
  if (exception.isDatabaseDamaged())
    return true;
  const int primaryCode = exception.primaryResultCode();
  return primaryCode == SQLITE_ERROR || primaryCode == SQLITE_SCHEMA || primaryCode == SQLITE_MISMATCH ||
         primaryCode == SQLITE_CONSTRAINT;
}

// Why whatever stands at the path cannot be the database, before SQLite is asked; null when it may.
QString reasonToStartAfresh(const QString& databaseFilePathName) {
  if (DamagedDatabaseFiles::hasMark(databaseFilePathName)) {
    return QLatin1String("The file was found damaged while in use: ") +
           DamagedDatabaseFiles::markFilePath(databaseFilePathName);
  }
  // SQLite opens its companions as it opens the file, and reads them: a FIFO as the log fails every
  // start with an I/O error, one as the journal holds the opening up for good. They go aside with
  // the file, since a log or journal of the old file must not be played into a new one.
  for (const QString& suffix : DamagedDatabaseFiles::companionSuffixes()) {
    const QString companion = databaseFilePathName + suffix;
    if (FileUtil::isUnfitToOpen(companion, std::numeric_limits<qint64>::max()))
      return QLatin1String("Not a file: ") + companion;
  }
  const QFileInfo file(databaseFilePathName);
  if (!file.exists())
    return QString();
  if (!file.isFile())
    return QLatin1String("Not a file: ") + databaseFilePathName;
  // SQLite would take it for a new database, though what it held is lost.
  if (file.size() == 0)
    return QLatin1String("The file is empty: ") + databaseFilePathName;
  return QString();
}

StorageImpl* openChecked(const QString& databaseFilePathName, QObject* parent) {
  auto storage = std::make_unique<StorageImpl>(databaseFilePathName, parent);
  storage->runOpeningCheck();
  return storage.release();
}

// The files a new database that could not be set up left at its place (the place was free just
// before): left there, they would pass for a damaged file at the next start.
void removeWhatAFailedStartLeft(const QString& databaseFilePathName) {
  for (const QString& suffix : QStringList{QString()} + DamagedDatabaseFiles::companionSuffixes()) {
    const QFileInfo file(databaseFilePathName + suffix);
    if (file.isFile() && !QFile::remove(file.filePath()))
      qCritical() << "Cannot remove what a new database file left:" << file.filePath();
  }
}

StorageOpener::Opening inMemory(const QString& databaseFilePathName, QObject* parent, const QString& problem,
                                const QString& setAsidePath) {
  qCritical() << "The profile's data is kept in memory for this run:" << problem;
  return {new StorageImpl(databaseFilePathName, parent, StorageImpl::Keeping::InMemory),
          StorageOpener::Outcome::InMemory, setAsidePath, problem};
}

}  // namespace

StorageOpener::Opening StorageOpener::open(const QString& databaseFilePathName, QObject* parent) {
  QString reason = reasonToStartAfresh(databaseFilePathName);
  if (reason.isNull()) {
    try {
      return {openChecked(databaseFilePathName, parent), Outcome::Opened, QString(), QString()};
    } catch (const DataLayerException& exception) {
      if (isLockedByAnother(exception))
        throw;
      // The file may be sound and the fault elsewhere (rights, the disk): it stays where it is.
      if (!isFaultOfTheFile(exception))
        return inMemory(databaseFilePathName, parent, exception.toString(), QString());
      reason = exception.toString();
    }
  }

  qCritical() << "The database file is set aside and a new one made:" << reason;
  bool isSetAside = false;
  const QString setAsidePath = DamagedDatabaseFiles::setAside(
      databaseFilePathName, QDateTime::fromMSecsSinceEpoch(UtcClock::nowMillis()), &isSetAside);
  if (!isSetAside) {
    return inMemory(databaseFilePathName, parent, reason + QLatin1String("; the file cannot be set aside"),
                    QString());
  }
  try {
    return {openChecked(databaseFilePathName, parent), Outcome::StartedAfresh, setAsidePath, reason};
  } catch (const DataLayerException& exception) {
    removeWhatAFailedStartLeft(databaseFilePathName);
    return inMemory(databaseFilePathName, parent, exception.toString(), setAsidePath);
  }
}

StorageOpener::Opening StorageOpener::openInMemory(const QString& databaseFilePathName, QObject* parent,
                                                   const QString& problem) {
  return inMemory(databaseFilePathName, parent, problem, QString());
}
