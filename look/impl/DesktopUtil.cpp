/*
 * Shows a file or folder to the user, first through the file manager and, if that fails, by
 * opening a folder through QDesktopServices. A missing path is logged and gives false.
 */
#include "look/DesktopUtil.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "look/impl/platforms/linux/FileManagerReveal.h"

bool DesktopUtil::openContainingFolder(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    qCritical() << "Failed to find file:" << path;
    return false;
  }
  if (look_impl::showInFileManager(path)) return true;
  const QString folder = info.isDir() ? path : info.absolutePath();
  const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  if (!opened) qCritical() << "QDesktopServices::openUrl failed to open directory:" << folder;
  return opened;
}
