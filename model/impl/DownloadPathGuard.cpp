#include "model/DownloadPathGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/prime/StringUtil.h"

namespace {

// Cuts the base name, never the extension, until the whole name fits; a surrogate pair is never
// split.
QString shortened(const QString& name, int maxBytes) {
  if (name.toUtf8().size() <= maxBytes)
    return name;
  const int dot = int(name.lastIndexOf(QLatin1Char('.')));
  const bool keepExtension = dot > 0 && name.size() - dot <= 16;
  QString base = keepExtension ? name.left(dot) : name;
  const QString extension = keepExtension ? name.mid(dot) : QString();
  const int budget = maxBytes - int(extension.toUtf8().size());
  while (!base.isEmpty() && base.toUtf8().size() > budget) {
    base.chop(1);
    if (!base.isEmpty() && base.back().isHighSurrogate())
      base.chop(1);
  }
  return base + extension;
}

bool hasParentComponent(const QString& path) {
  return path.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

}  // namespace

QString DownloadPathGuard::fallbackFileName() {
  return QStringLiteral("attachment");
}

QString DownloadPathGuard::safeFileName(const QString& serverFileName) {
  QString name = serverFileName;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  // Direction overrides and invisible characters would make a file manager show another name
  // (an ".exe" as a ".jpg"); control characters have no place in a file name either.
  name = StringUtil::displaySafe(name);
  name = shortened(name.trimmed(), MaxFileNameBytes).trimmed();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
    return fallbackFileName();
  return name;
}

QString DownloadPathGuard::filePathNameInFolder(const QString& dirPath, const QString& serverFileName) {
  return QDir::cleanPath(dirPath + QLatin1Char('/') + safeFileName(serverFileName));
}

QStringList DownloadPathGuard::effectiveDirPaths(const QStringList& dirPaths) {
  if (!dirPaths.isEmpty())
    return dirPaths;
  return {QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))};
}

QString DownloadPathGuard::resolvedPath(const QString& path) {
  // Checked before anything cleans the path by name: the kernel takes "link/.." to the parent of
  // the link's target, not back to the link's folder.
  if (path.isEmpty() || hasParentComponent(path))
    return QString();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QString existing = QDir::cleanPath(absolute);
  QStringList missing;
  while (!QFileInfo::exists(existing)) {
    if (existing == QLatin1String("/"))
      return QString();
    missing.prepend(QFileInfo(existing).fileName());
    existing = QFileInfo(existing).absolutePath();
  }
  QString resolved = QFileInfo(existing).canonicalFilePath();
  if (resolved.isEmpty())
    return QString();
  for (const QString& component : missing)
    resolved = QDir::cleanPath(resolved + QLatin1Char('/') + component);
  return resolved;
}

bool DownloadPathGuard::isAllowedTarget(const QString& filePathName, const QStringList& dirPaths) {
  if (hasParentComponent(filePathName))
    return false;
  const QFileInfo target(filePathName);
  const QString fileName = target.fileName();
  if (fileName.isEmpty() || safeFileName(fileName) != fileName)
    return false;
  const QString resolvedFolder = resolvedPath(target.absolutePath());
  if (resolvedFolder.isEmpty())
    return false;
  const QString resolvedTarget = QDir::cleanPath(resolvedFolder + QLatin1Char('/') + fileName);
  for (const QString& dirPath : dirPaths) {
    if (dirPath.isEmpty())
      continue;
    // The folders are our own configuration, so their ".." may be resolved by name.
    const QString resolvedDir = resolvedPath(QDir::cleanPath(QFileInfo(dirPath).absoluteFilePath()));
    if (resolvedDir.isEmpty())
      continue;
    const QString prefix = resolvedDir.endsWith(QLatin1Char('/')) ? resolvedDir : resolvedDir + QLatin1Char('/');
    if (resolvedTarget.startsWith(prefix))
      return true;
  }
  return false;
}
