#include "app/main_widget/impl/CacheFolder.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "app/main_widget/impl/DatabaseKey.h"
#include "storage/Storage.h"

namespace main_widget_impl {
namespace {

bool isKeptInFolderName(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'(' ||
         c == u')' || c == u'-' || c == u'.' || c == u'_' || c == u'@';
}

// The longest file name the usual file systems take, in bytes; escaped names are ASCII.
constexpr qsizetype kMaxFolderNameLength = 255;
constexpr qsizetype kNameHashLength = 16;

// A name too long for a folder keeps its start and gets a hash of the whole name in place of the
// rest, so that it stays the same for the key and differs from other keys' names. Names that fit
// are kept as they are: the folders made with them hold profiles' data.
QString fittedFolderName(const QString& escapedName, const QString& suffix) {
  if (escapedName.size() + suffix.size() <= kMaxFolderNameLength) return escapedName + suffix;
  const QString hash =
      QString::fromLatin1(QCryptographicHash::hash(escapedName.toLatin1(), QCryptographicHash::Sha256).toHex())
          .left(kNameHashLength);
  const qsizetype kept = kMaxFolderNameLength - suffix.size() - 1 - kNameHashLength;
  return escapedName.left(kept) + QLatin1Char('-') + hash + suffix;
}

// Missing folders are made readable by the owner alone, as the storage makes its own: they hold
// the profile's messages.
bool makeOwnerOnlyDirPath(const QString& folderPath, QStringList* madeFolders) {
  QString existing = QDir::cleanPath(folderPath);
  QStringList missing;
  while (!QFileInfo::exists(existing)) {
    missing.prepend(existing);
    const QString parent = QFileInfo(existing).path();
    if (parent == existing) return false;
    existing = parent;
  }
  if (!QFileInfo(existing).isDir()) return false;
  for (const QString& path : missing) {
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
    madeFolders->append(path);
  }
  return true;
}

}  // namespace

QString CacheFolder::composeCacheRootDirPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/cache");
}

QString CacheFolder::composeDatabaseDirPath(const DatabaseKey& key, int n) {
  const QString suffix = n >= 2 ? QLatin1Char('(') + QString::number(n) + QLatin1Char(')') : QString();
  return composeCacheRootDirPath() + QLatin1Char('/') +
         fittedFolderName(escapeInvalidCharactersInPath(key.toDatabaseDirName()), suffix);
}

QString CacheFolder::createDatabaseDir(const DatabaseKey& key, int n, QStringList* madeFolders) {
  const QString path = composeDatabaseDirPath(key, n);
  if (!makeOwnerOnlyDirPath(path, madeFolders)) {
    qCritical().noquote() << "Cannot create cache directory: " + ('"' + path + '"') + '.';
    return QString();
  }
  return path;
}

void CacheFolder::removeMadeFolders(const QStringList& madeFolders) {
  for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it) {
    if (!QDir().rmdir(*it)) return;
  }
}

QString CacheFolder::escapeInvalidCharactersInPath(const QString& name) {
  QString escaped;
  escaped.reserve(name.size());
  for (const QChar c : name) {
    if (isKeptInFolderName(c.unicode())) {
      escaped += c;
    } else {
      escaped += QLatin1Char('_') + QString::number(c.unicode(), 16) + QLatin1Char('_');
    }
  }
  return escaped;
}

QString CacheFolder::databaseFileName() { return Storage::databaseFileName(); }

QString CacheFolder::lockFileName() {
  return QLatin1String("database_v") + QString::number(Storage::schemaVersion()) + QLatin1String(".lock");
}

}  // namespace main_widget_impl
