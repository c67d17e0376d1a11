#include "core/html_util/impl/DocumentImageHandler.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include "core/html_util/SafeTextDocument.h"
#include "core/safe_picture/SafePicture.h"

namespace {

QImage documentImage(QTextDocument* document, const QTextImageFormat& format) {
  const QVariant data = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
  if (data.userType() == QMetaType::QImage) return data.value<QImage>();
  if (data.userType() == QMetaType::QByteArray) return safe_text_document_impl::decodeDocumentImage(data.toByteArray());
  return QImage();
}

// The size the format asks for, the image's own size for what it leaves open (keeping the aspect
// ratio when only one side is given).
QSizeF requestedSize(const QImage& image, const QTextImageFormat& format) {
  const QSizeF natural = image.isNull() ? QSizeF(safe_text_document_impl::DocumentImageHandler::MissingImageSide,
                                                 safe_text_document_impl::DocumentImageHandler::MissingImageSide)
                                        : QSizeF(image.size()) / image.devicePixelRatio();
  const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth) && format.width() > 0 && qIsFinite(format.width());
  const bool hasHeight =
      format.hasProperty(QTextFormat::ImageHeight) && format.height() > 0 && qIsFinite(format.height());
  if (hasWidth && hasHeight) return QSizeF(format.width(), format.height());
  if (hasWidth) return QSizeF(format.width(), natural.height() * format.width() / qMax(1.0, natural.width()));
  if (hasHeight) return QSizeF(natural.width() * format.height() / qMax(1.0, natural.height()), format.height());
  return natural;
}

// The requested size, within the largest size.
QSizeF displaySize(const QImage& image, const QTextImageFormat& format) {
  const QSizeF size = requestedSize(image, format);
  if (size.width() <= SafeTextDocument::MaxImageWidth && size.height() <= SafeTextDocument::MaxImageHeight) return size;
  return size.scaled(SafeTextDocument::MaxImageWidth, SafeTextDocument::MaxImageHeight, Qt::KeepAspectRatio);
}

}  // namespace

namespace safe_text_document_impl {

QImage decodeDocumentImage(const QByteArray& bytes) { return SafePicture::fromData(bytes).read(); }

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
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
    return;
  }
  painter->drawImage(rect, image);
}

}  // namespace safe_text_document_impl

#include "core/html_util/impl/moc_DocumentImageHandler.cpp"
