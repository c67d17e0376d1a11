#include "storage/impl/DamagedDatabaseFiles.h"

#include "core/misc/FileUtil.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

namespace storage_impl {

namespace {

bool existsAt(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool moveAside(const QString& from, const QString& to) {
  if (!existsAt(from))
    return true;
  if (QDir().rename(from, to))
    return true;
  qCritical() << "Cannot set the damaged database file aside:" << from << "->" << to;
  return false;
}

// A disk that cannot take the mark file (full, read-only) must not keep this run from starting
// over when the profile's storage is opened again. Only the GUI thread opens storages.
QSet<QString>& marksOfThisRun() {
  static QSet<QString> marks;
  return marks;
}

}  // namespace

const QStringList& DamagedDatabaseFiles::companionSuffixes() {
  static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
  return suffixes;
}

QString DamagedDatabaseFiles::markFilePath(const QString& databaseFilePathName) {
  return databaseFilePathName + QLatin1String("-damaged");
}

bool DamagedDatabaseFiles::hasMark(const QString& databaseFilePathName) {
  return existsAt(markFilePath(databaseFilePathName)) || marksOfThisRun().contains(databaseFilePathName);
}

bool DamagedDatabaseFiles::writeMark(const QString& databaseFilePathName, const QString& reason) {
  marksOfThisRun().insert(databaseFilePathName);
  QSaveFile mark(markFilePath(databaseFilePathName));
  if (mark.open(QIODevice::WriteOnly)) {
    const QString text = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + reason +
                         QLatin1Char('\n');
    mark.write(text.toUtf8());
    if (mark.commit())
      return true;
  }
  qCritical() << "Cannot mark the database file as damaged:" << mark.fileName() << mark.errorString();
  return false;
}

QString DamagedDatabaseFiles::setAsideFilePath(const QString& databaseFilePathName, const QDateTime& when) {
  return FileUtil::damagedSetAsidePath(databaseFilePathName, when, companionSuffixes());
}

QString DamagedDatabaseFiles::setAside(const QString& databaseFilePathName, const QDateTime& when, bool* isDone) {
  const QString target = setAsideFilePath(databaseFilePathName, when);
  const bool hadFile = existsAt(databaseFilePathName);
  bool done = moveAside(databaseFilePathName, target);
  for (const QString& suffix : companionSuffixes())
    done = moveAside(databaseFilePathName + suffix, target + suffix) && done;
  // A mark that stays would only set the next new file aside too.
  if (done)
    marksOfThisRun().remove(databaseFilePathName);
  if (done && existsAt(markFilePath(databaseFilePathName)) && !QFile::remove(markFilePath(databaseFilePathName))) {
    qCritical() << "Cannot remove the mark of the damaged database file:" << markFilePath(databaseFilePathName);
    done = false;
  }
  *isDone = done;
  return hadFile ? target : QString();
}

}  // namespace storage_impl
