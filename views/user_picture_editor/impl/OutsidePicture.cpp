#include "views/user_picture_editor/impl/OutsidePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

#include <functional>

#include "core/misc/MimeUtil.h"
#include "core/safe_picture/SafePicture.h"
#include "views/user_picture_editor/impl/Texts.h"

namespace user_picture_editor_impl {

namespace {

OutsidePicture refused(const QString& reason) { return OutsidePicture{QImage(), reason}; }

bool isTooLarge(const QSize& size) {
  return size.width() > OutsidePicture::MaxSide || size.height() > OutsidePicture::MaxSide;
}

constexpr qint64 JpegTailSize = 4096;

// A JPEG stream ends with its end-of-image marker; the decoder fills a cut-off picture with grey
// and reports success, so the end is checked here (only padding may follow the marker).
bool isJpegComplete(QByteArray tail) {
  while (!tail.isEmpty() && (tail.back() == '\0' || tail.back() == '\n' || tail.back() == '\r' || tail.back() == ' '))
    tail.chop(1);
  return tail.endsWith(QByteArray("\xff\xd9", 2));
}

QByteArray tailOfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  const qint64 tailSize = qMin<qint64>(file.size(), JpegTailSize);
  file.seek(file.size() - tailSize);
  return file.read(tailSize);
}

// The checks after SafePicture's: the size the picture declares, and that a JPEG is whole.
OutsidePicture readChecked(const SafePicture& picture, const std::function<QByteArray()>& tail) {
  if (picture.isNull()) return refused(Texts::notAnImage());
  QImageReader reader;
  picture.setUpReader(&reader);
  reader.setAutoTransform(true);
  if (!reader.canRead()) return refused(Texts::notAnImage());
  const QSize declared = reader.size();
  if (!declared.isValid()) return refused(Texts::notAnImage());
  if (isTooLarge(declared)) return refused(Texts::pictureTooLarge());
  const QByteArray format = reader.format();
  if ((format == "jpeg" || format == "jpg") && !isJpegComplete(tail())) return refused(Texts::fileIncomplete());
  const QImage image = reader.read();
  if (image.isNull()) return refused(Texts::notAnImage());
  return OutsidePicture{image, QString()};
}

}  // namespace

OutsidePicture OutsidePicture::fromFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) return refused(Texts::notAnImage());
  if (info.size() > MaxFileSize) return refused(Texts::fileTooLarge());
  return readChecked(SafePicture::fromFile(path), [&path] { return tailOfFile(path); });
}

OutsidePicture OutsidePicture::fromData(const QByteArray& bytes, const QByteArray& formatHint) {
  if (bytes.size() > MaxFileSize) return refused(Texts::fileTooLarge());
  return readChecked(SafePicture::fromData(bytes, formatHint), [&bytes] { return bytes.right(JpegTailSize); });
}

OutsidePicture OutsidePicture::fromMimeData(const QMimeData* data) {
  if (data == nullptr) return OutsidePicture{};
  // Another program's picture is read as a file is: Qt's own image data of it would be decoded
  // with the format guessed from the content, at any size.
  if (const auto offered = MimeUtil::offeredPicture(data)) return fromData(offered->bytes, offered->formatHint);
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

bool OutsidePicture::isOffered(const QMimeData* data) {
  return MimeUtil::containsImage(data) || !MimeUtil::offeredPictureFormat(data).isEmpty();
}

}  // namespace user_picture_editor_impl
