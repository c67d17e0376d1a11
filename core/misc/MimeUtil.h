#pragma once
// Questions about drag-and-drop and clipboard data.
#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <optional>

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

  // A picture as another program offers it: the bytes it came in, never decoded here (Qt's own
  // image data of them guesses the format from the content and decodes at any size), for
  // SafePicture to read like any picture from outside.
  struct OfferedPicture {
    QByteArray bytes;
    // The format's name as image readers call it ("svg" for "image/svg+xml"): a hint for content
    // that no decoder recognises by itself.
    QByteArray formatHint;
  };
  // The picture format (a MIME type) whose bytes the data offers: "image/png" first, then the
  // first other "image/" format in the order offered; empty when it offers none, as an image that
  // this program put there itself offers none.
  static QString offeredPictureFormat(const QMimeData* data);
  // The bytes of that format; none when no picture format is offered.
  static std::optional<OfferedPicture> offeredPicture(const QMimeData* data);
};
