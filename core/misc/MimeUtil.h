#pragma once
// Questions about drag-and-drop and clipboard data.
#include <QFileInfo>
#include <QList>
#include <QStringList>

class QMimeData;

class MimeUtil {
 public:
  MimeUtil() = delete;

  // Image kinds accepted as MIME subtypes and as file-name extensions: png, jpeg, jpg, bmp.
  static const QStringList& acceptableFormats();

  // Whether some URL of the data is a local file whose path exists.
  static bool containsLocalFiles(const QMimeData* data);
  static QStringList toLocalFilesPaths(const QMimeData* data);
  // Every file named by the URLs, folders expanded; at most maxCount per URL.
  static QStringList toLocalFilesPathsRecursively(const QMimeData* data, qint64 maxCount);
  // The file itself, or up to maxCount files under a folder.
  static QList<QFileInfo> listFilesRecursively(const QFileInfo& info, qint64 maxCount);
  // An image, an image format, or a first URL naming an image file.
  static bool containsImage(const QMimeData* data);
};
