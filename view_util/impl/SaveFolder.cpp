/*
 * Chooses the folder in which to save a file. The folder of the last chosen file comes first, then
 * the configured download folder, then the default one or its nearest existing parent, and the
 * home folder when nothing else is left. remember() supplies the first of these through an object
 * tied to the ViewContext, so a choice made in one call steers the later ones.
 */
#include "view_util/SaveFolder.h"

#include <QDir>
#include <QFileInfo>

#include "engine/Engine.h"
#include "model/Model.h"
#include "view_util/FoldersConfig.h"
#include "view_util/ViewContext.h"

namespace view_util_impl {

// The folder kept for one profile, in memory: a folder the user saved into says nothing about
// where the next start of the client should save.
class LastSaveFolder : public QObject {
 public:
  explicit LastSaveFolder(QObject* parent) : QObject(parent) {}

  QString path;
};

}  // namespace view_util_impl

namespace {

view_util_impl::LastSaveFolder* lastSaveFolder(ViewContext* viewContext) {
  return viewContext->perContextInstance<view_util_impl::LastSaveFolder>(
      QStringLiteral("view_util_impl::LastSaveFolder"),
      [](ViewContext* context) { return new view_util_impl::LastSaveFolder(context); });
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// Both paths are made absolute and cleaned before they are compared as text. The added slash keeps
// "/data/ab" from counting as inside "/data/a".
bool isInside(const QString& path, const QString& folder) {
  const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  return cleanPath == cleanFolder || cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

}  // namespace

QString SaveFolder::startFolder(ViewContext* viewContext) {
  const QString last = lastSaveFolder(viewContext)->path;
  // Checked on each call, since the folder may have been deleted or unmounted after it was
  // remembered.
  return isFolder(last) ? last : downloadFolder(viewContext);
}

QString SaveFolder::downloadFolder(ViewContext* viewContext) {
  const QString configured = FoldersConfig::getFrom(viewContext->profile()).downloadDirPath();
  const QFileInfo info(configured);
  if (!configured.isEmpty() && info.isDir() && info.isWritable()) return configured;
  return existingFolder(FoldersConfig::defaultDownloadDirPath());
}

QString SaveFolder::wishedOrStartFolder(const QString& wishedFolder, ViewContext* viewContext) {
  const QString database = viewContext->model()->engine()->databaseFilePathName();
  // A wish inside the database's own folder is turned down. The test applies only to an absolute
  // database path, because a relative or empty one would be resolved against the working directory
  // and rule out unrelated folders.
  const bool isProfileData = QDir::isAbsolutePath(database) && isInside(wishedFolder, QFileInfo(database).absolutePath());
  return isFolder(wishedFolder) && !isProfileData ? wishedFolder : startFolder(viewContext);
}

void SaveFolder::remember(ViewContext* viewContext, const QString& chosenFilePathName) {
  if (chosenFilePathName.isEmpty()) return;
  // Keeps the folder, not the file: "/home/u/a.txt" leaves "/home/u".
  lastSaveFolder(viewContext)->path = QFileInfo(chosenFilePathName).absoluteDir().absolutePath();
}

QString SaveFolder::existingFolder(const QString& folder) {
  QString candidate = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  // Climbs to the nearest folder that exists: "/a/b/c" gives "/a" when b is missing.
  while (!candidate.isEmpty() && !QFileInfo(candidate).isDir()) {
    const QString parent = QFileInfo(candidate).absolutePath();
    // A root is its own parent, so without this the loop would never end where the root itself is
    // not there.
    if (parent == candidate) break;
    candidate = parent;
  }
  return isFolder(candidate) ? candidate : QDir::homePath();
}
