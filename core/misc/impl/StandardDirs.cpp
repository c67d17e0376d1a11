#include "core/misc/StandardDirs.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/misc/DirUtil.h"
#include "platform/bundle/BundleInfo.h"

QDir StandardDirs::resourcesDir() { return QDir(resourcesDirFor(QCoreApplication::applicationDirPath())); }

QString StandardDirs::resourcesDirFor(const QString& applicationDirPath) {
  static const QString kDevelopmentMark = QStringLiteral("/GeneratedFiles/");
  const qsizetype mark = applicationDirPath.indexOf(kDevelopmentMark, 0, Qt::CaseSensitive);
  if (mark >= 0) return applicationDirPath.left(mark);
  return BundleInfo::resourcesDirFor(QDir::cleanPath(applicationDirPath));
}

QDir StandardDirs::ensureDir(const QString& path, const QDir& fallback) {
  const QString cleaned = QDir::cleanPath(path);
  DirUtil::mkpath(cleaned);
  if (!cleaned.isEmpty() && QDir(cleaned).exists()) return QDir(cleaned);
  qCritical() << "Cannot create directory:" << cleaned << ".";
  return fallback;
}
