#include "view_util/impl/OwnerOnlyFolder.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace view_util_impl {

namespace {

bool makeOrCheckOwnerOnlyFolder(const QString& path, QString* reason) {
  const QByteArray nativePath = QFile::encodeName(path);
  if (::mkdir(nativePath.constData(), S_IRWXU) != 0 && errno != EEXIST) {
    *reason = QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  // lstat, not stat: a link planted in place of the folder is judged itself, never its target.
  struct stat status {};
  if (::lstat(nativePath.constData(), &status) != 0) {
    *reason = QStringLiteral("cannot examine %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (S_ISLNK(status.st_mode)) {
    *reason = QStringLiteral("%1 is a link").arg(path);
    return false;
  }
  if (!S_ISDIR(status.st_mode)) {
    *reason = QStringLiteral("%1 is no folder").arg(path);
    return false;
  }
  if (status.st_uid != ::geteuid()) {
    *reason = QStringLiteral("%1 belongs to another user").arg(path);
    return false;
  }
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(nativePath.constData(), S_IRWXU) != 0) {
    *reason = QStringLiteral("cannot restrict %1 to its owner").arg(path);
    return false;
  }
  return true;
}

}  // namespace

bool ensureOwnerOnlyFolder(const QString& base, const QString& relativePath, QString* reason) {
  QString path = QDir::cleanPath(base);
  for (const QString& part : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    path += QLatin1Char('/') + part;
    if (!makeOrCheckOwnerOnlyFolder(path, reason)) return false;
  }
  return true;
}

}  // namespace view_util_impl
