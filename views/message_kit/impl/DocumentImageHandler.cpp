/*
 * Sizes and paints the images of a text document through Qt's text object interface. Layout asks
 * intrinsicSize for the space of an image and painting hands drawObject the rectangle. Both look
 * the image up by the name in its format, and no decoded image is kept here, so one stored as
 * bytes is decoded again at each call.
 */
#include "views/message_kit/impl/DocumentImageHandler.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace {

QImage documentImage(QTextDocument* document, const QTextImageFormat& format) {
  const QVariant data = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (data.userType() == QMetaType::QImage) return data.value<QImage>();
  if (data.userType() == QMetaType::QByteArray) return text_message_view_kit_impl::decodeDocumentImage(data.toByteArray());
  // Any other resource type counts as a missing image, like bytes that fail to decode.
  return QImage();
}

// The size the format asks for, the image's own size for what it leaves open (keeping the aspect
// ratio when only one side is given).
QSizeF requestedSize(const QImage& image, const QTextImageFormat& format) {
  // Natural size is in logical pixels: 200x100 pixels at ratio 2 make 100x50.
  const QSizeF natural = image.isNull() ? QSizeF(text_message_view_kit_impl::DocumentImageHandler::MissingImageSide,
                                                 text_message_view_kit_impl::DocumentImageHandler::MissingImageSide)
                                        : QSizeF(image.size()) / image.devicePixelRatio();
  // Zero, negative and non-finite sizes count as not given, so they never reach the layout.
  const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth) && format.width() > 0 && qIsFinite(format.width());
  const bool hasHeight =
      format.hasProperty(QTextFormat::ImageHeight) && format.height() > 0 && qIsFinite(format.height());
  if (hasWidth && hasHeight) return QSizeF(format.width(), format.height());
  // A 200x100 image with width 50 gets height 100 * 50 / 200 = 25. The qMax keeps the divisor from
  // being zero.
  if (hasWidth) return QSizeF(format.width(), natural.height() * format.width() / qMax(1.0, natural.width()));
  if (hasHeight) return QSizeF(natural.width() * format.height() / qMax(1.0, natural.height()), format.height());
  return natural;
}

// The requested size, within the largest size.
QSizeF displaySize(const QImage& image, const QTextImageFormat& format) {
  using text_message_view_kit_impl::DocumentImageHandler;
  const QSizeF size = requestedSize(image, format);
  if (size.width() <= DocumentImageHandler::MaxImageWidth && size.height() <= DocumentImageHandler::MaxImageHeight)
    return size;
  // Reached only when a side is too large, so this shrinks and never enlarges.
  return size.scaled(DocumentImageHandler::MaxImageWidth, DocumentImageHandler::MaxImageHeight, Qt::KeepAspectRatio);
}

}  // namespace

namespace text_message_view_kit_impl {

QImage decodeDocumentImage(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // Without a format hint the reader detects the type from the bytes; a failed read gives a null
  // image.
  return QImageReader(&buffer).read();
}

DocumentImageHandler::DocumentImageHandler(QObject* parent) : QObject(parent) {}

QSizeF DocumentImageHandler::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
  const QTextImageFormat imageFormat = format.toImageFormat();
  return displaySize(documentImage(document, imageFormat), imageFormat);
}

void DocumentImageHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                      const QTextFormat& format) {
  const QImage image = documentImage(document, format.toImageFormat());
  if (image.isNull()) {
    painter->save();
    painter->setPen(QColor(0x80, 0x80, 0x80));
    painter->setBrush(Qt::NoBrush);
    // Half a pixel inwards, the one-pixel outline stays inside the rectangle.
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
    return;
  }
  painter->drawImage(rect, image);
}

}  // namespace text_message_view_kit_impl

#include "views/message_kit/impl/moc_DocumentImageHandler.cpp"
