#pragma once
// Pictures that come from outside the editor (a chosen file, a drop, the clipboard) are checked
// before they are decoded: the file's size, the picture's declared dimensions, and that the file
// is complete. A refused picture comes with a short reason for the user. A picture from another
// program's clipboard or drop is checked as a file is.
#include <QImage>
#include <QString>

class QMimeData;

namespace user_picture_editor_impl {

struct OutsidePicture {
  static constexpr qint64 MaxFileSize = 50 * 1024 * 1024;
  static constexpr int MaxSide = 8192;

  QImage image;
  // Empty when the picture was taken.
  QString error;

  bool isAccepted() const { return error.isEmpty(); }

  // Applies the orientation stored in the file.
  static OutsidePicture fromFile(const QString& path);
  // A picture's bytes, checked as a file's are; the hint counts only for content that no decoder
  // recognises by itself.
  static OutsidePicture fromData(const QByteArray& bytes, const QByteArray& formatHint);
  // The bytes of a picture that another program offers, else an image that this program put there,
  // else the first URL's local file; a null image without error when the data holds none of them.
  static OutsidePicture fromMimeData(const QMimeData* data);
  // Whether the data holds something fromMimeData takes as a picture.
  static bool isOffered(const QMimeData* data);
};

}  // namespace user_picture_editor_impl
