/*
 * Finds the folder of bundled fonts and registers its *.ttf files with Qt for this process. The
 * installed folder comes before the one in the source repository, and problems are reported as
 * warnings, not to the caller. Qt's font database needs a QGuiApplication, so one must exist
 * before loading.
 */
#include "look/CustomFontsLoader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include "core/misc/DirUtil.h"
#include "core/misc/StandardDirs.h"

namespace {

QString installedFontsDir() { return StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/fonts"); }

}  // namespace

QString CustomFontsLoader::customFontsDir() {
  const QString installed = installedFontsDir();
  if (QFileInfo(installed).isDir()) return installed;
  const QString repos = DirUtil::reposDir();
  // With an empty repository path the next line would look for /third_party/fonts at the root of
  // the file system.
  if (!repos.isEmpty()) {
    const QString development = repos + QStringLiteral("/third_party/fonts");
    if (QFileInfo(development).isDir()) return development;
  }
  return QString();
}

void CustomFontsLoader::loadCustomFontsFromDisk() {
  // Where there is neither folder, the warning names the one fonts are installed to, not nothing.
  const QString dir = customFontsDir();
  loadFontsFrom(dir.isEmpty() ? installedFontsDir() : dir);
}

void CustomFontsLoader::loadFontsFrom(const QString& dirPath) {
  // An empty path would name the working folder, whose fonts are nobody's choice.
  if (dirPath.isEmpty() || !QFileInfo(dirPath).isDir()) {
    qWarning().noquote() << QStringLiteral("Font directory not found: ") + dirPath;
    return;
  }
  const QDir dir(dirPath);
  // Only regular files directly in this folder count; subfolders and symbolic links are passed
  // over.
  const QFileInfoList files =
      dir.entryInfoList({QStringLiteral("*.ttf")}, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
  if (files.isEmpty()) qWarning().noquote() << QStringLiteral("No *.ttf files found in ") + dirPath;
  for (const QFileInfo& info : files) {
    const QString path = info.absoluteFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    // Qt reports a rejected font as -1; the loop then goes on with the next file.
    if (QFontDatabase::addApplicationFontFromData(file.readAll()) == -1)
      qWarning().noquote() << QStringLiteral("Failed to load font: ") + path;
  }
}
