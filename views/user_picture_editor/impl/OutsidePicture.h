#pragma once
// Pictures that come from outside the editor (a chosen file, a drop, the clipboard) are checked
// before they are decoded: the file's size, the picture's declared dimensions, and that the file
// is complete. A refused picture comes with a short reason for the user.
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
  // An image of the data, else the first URL's local file; a null image without error when the
  // data holds neither.
  static OutsidePicture fromMimeData(const QMimeData* data);
};

}  // namespace user_picture_editor_impl
