#include "views/user_picture_editor/impl/OutsidePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include "core/safe_picture/SafePicture.h"
#include "views/user_picture_editor/impl/Texts.h"

namespace user_picture_editor_impl {

namespace {

OutsidePicture refused(const QString& reason) { return OutsidePicture{QImage(), reason}; }

bool isTooLarge(const QSize& size) {
  return size.width() > OutsidePicture::MaxSide || size.height() > OutsidePicture::MaxSide;
}

// A JPEG stream ends with its end-of-image marker; the decoder fills a cut-off picture with grey
// and reports success, so the end is checked here (only padding may follow the marker).
bool isJpegComplete(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 tailSize = qMin<qint64>(file.size(), 4096);
  file.seek(file.size() - tailSize);
  QByteArray tail = file.read(tailSize);
  while (!tail.isEmpty() && (tail.back() == '\0' || tail.back() == '\n' || tail.back() == '\r' || tail.back() == ' '))
    tail.chop(1);
  return tail.endsWith(QByteArray("\xff\xd9", 2));
}

}  // namespace

OutsidePicture OutsidePicture::fromFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return refused(Texts::notAnImage());
  if (info.size() > MaxFileSize) return refused(Texts::fileTooLarge());
  const SafePicture picture = SafePicture::fromFile(path);
  if (picture.isNull()) return refused(Texts::notAnImage());
  QImageReader reader;
  picture.setUpReader(&reader);
  reader.setAutoTransform(true);
  if (!reader.canRead()) return refused(Texts::notAnImage());
  const QSize declared = reader.size();
  if (!declared.isValid()) return refused(Texts::notAnImage());
  if (isTooLarge(declared)) return refused(Texts::pictureTooLarge());
  const QByteArray format = reader.format();
  if ((format == "jpeg" || format == "jpg") && !isJpegComplete(path)) return refused(Texts::fileIncomplete());
  const QImage image = reader.read();
  if (image.isNull()) return refused(Texts::notAnImage());
  return OutsidePicture{image, QString()};
}

OutsidePicture OutsidePicture::fromMimeData(const QMimeData* data) {
  if (data == nullptr) return OutsidePicture{};
  if (data->hasImage()) {
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return refused(Texts::notAnImage());
    if (isTooLarge(image.size())) return refused(Texts::pictureTooLarge());
    return OutsidePicture{image, QString()};
  }
  if (data->hasUrls() && !data->urls().isEmpty()) {
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return refused(Texts::notAnImage());
    return fromFile(url.toLocalFile());
  }
  return OutsidePicture{};
}

}  // namespace user_picture_editor_impl
