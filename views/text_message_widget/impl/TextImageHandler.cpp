/*
 * Serves as the object handler a text document's layout calls for each inline image:
 * intrinsicSize() reserves room while lines are laid out, and drawObject() later fills the rect it
 * is given. Both look the picture up in the document by the name in the format, so neither holds
 * image data itself. The reserved height includes the margins and painting takes them off again,
 * so the two must agree on the constants. Scaled pictures sit in one process-wide cache, keyed by
 * content, pixel size and device pixel ratio.
 */
#include "views/text_message_widget/impl/TextImageHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/SvgIcon.h"
#include "config/ApplicationConfig.h"
#include "view_util/FontsAndUiScaleConfig.h"

namespace text_message_widget_impl {

namespace text_image_handler {

// A frame with rounded corners around a landscape: two peaks and a sun, one faint black path.
const char* const kPlaceholderSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='350' height='200' viewBox='0 0 350 200'>"
    "<path fill-opacity='0.08' fill-rule='evenodd' d='M29 0H321A29 29 0 0 1 350 29V171A29 29 0 0 1 321 200H29"
    "A29 29 0 0 1 0 171V29A29 29 0 0 1 29 0ZM29 18A11 11 0 0 0 18 29V171A11 11 0 0 0 29 182H321A11 11 0 0 0 332 171"
    "V29A11 11 0 0 0 321 18ZM40 165L120 80L170 130L230 60L310 165ZM95 60A20 20 0 1 0 95 59.9Z'/></svg>";

// A null image means the document has no picture under that name, and both callers then turn to
// the placeholder.
QImage documentImage(QTextDocument* doc, const QString& name) {
  const QVariant resource = doc->resource(QTextDocument::ImageResource, QUrl(name));
  if (resource.canConvert<QImage>()) return resource.value<QImage>();
  return QImage();
}

const QPaintDevice* paintDeviceOf(QTextDocument* doc) {
  return doc->documentLayout() ? doc->documentLayout()->paintDevice() : nullptr;
}

// A width or height attribute in whole pixels: its floor, at least 0 (also for what is not a
// number) and at most far beyond any limit, so that it fits an int.
int attributeSide(double value) {
  // Negated so that NaN, for which each comparison is false, also returns 0 instead of reaching
  // the int conversion.
  if (!(value > 0)) return 0;
  return int(std::min(std::floor(value), 1e8));
}

// Images scaled to the size they are drawn at, shared by all messages: an image is scaled once
// per size, not at every paint.
QCache<QString, QImage>& scaledImages() {
  static QCache<QString, QImage> cache(TextImageHandler::MaxScaledImageBytes);
  return cache;
}

}  // namespace text_image_handler

TextImageHandler::TextImageHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {}

const SvgIcon& TextImageHandler::placeholderImage() {
  static const SvgIcon icon = SvgIcon::fromData(QByteArray(text_image_handler::kPlaceholderSvg));
  return icon;
}

QSizeF TextImageHandler::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
  if (format.objectType() != QTextFormat::ImageObject) {
    qCritical() << "Error: TextImageHandler used on non image object" << format.objectType();
    return QSizeF(0, 0);
  }
  return imageSize(doc, format.toImageFormat());
}

// Limits come first, then zoom, then the column. Where logical units equal dips, a 1280 x 720
// picture becomes 640 x 360, at 150% zoom 960 x 540, in a 480 wide column 480 x 270, and 480 x 285
// is returned with the margins.
QSizeF TextImageHandler::imageSize(QTextDocument* doc, const QTextImageFormat& format) const {
  const QPaintDevice* device = text_image_handler::paintDeviceOf(doc);
  const DpiInfo dpi = device ? DpiInfo(device) : DpiInfo();
  const int maxWidth = dpi.dipToLogicalX(640);
  const int maxHeight = dpi.dipToLogicalY(1080);
  const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
  const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
  QSize size;
  // With both attributes the picture isn't consulted, so its arrival doesn't change the layout.
  if (hasWidth && hasHeight) {
    // The attributes are the sender's: beyond the limits they keep only their aspect ratio.
    size = QSize(text_image_handler::attributeSide(format.width()), text_image_handler::attributeSide(format.height()));
    if (size.width() > maxWidth || size.height() > maxHeight) size = size.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
  } else {
    const QImage image = text_image_handler::documentImage(doc, format.name());
    if (image.isNull()) {
      // A lone width or height has no effect until the picture's proportions are known.
      size = dpi.dipToLogical(QSize(240, 160));
    } else {
      const QSize natural(qRound(image.width() / image.devicePixelRatio()),
                          qRound(image.height() / image.devicePixelRatio()));
      // The natural size is only ever reduced here, while a lone attribute below can also enlarge:
      // width 300 turns 100 x 50 into 300 x 150.
      if (!hasWidth && !hasHeight) {
        size = natural;
        if (size.width() > maxWidth || size.height() > maxHeight)
          size = size.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
      } else if (hasWidth) {
        size = natural.scaled(std::min(maxWidth, text_image_handler::attributeSide(format.width())), maxHeight,
                              Qt::KeepAspectRatio);
      } else {
        size = natural.scaled(maxWidth, std::min(maxHeight, text_image_handler::attributeSide(format.height())),
                              Qt::KeepAspectRatio);
      }
    }
  }
  // An empty image gets no margins either, so it takes no room in the line.
  if (size.width() <= 0 || size.height() <= 0) return QSizeF(0, 0);

  const int zoom = FontsAndUiScaleConfig::getFrom(ApplicationConfig::global()).textMessageFontZoomPercent();
  size = QSize(qRound(qRound(double(size.width()) * zoom) / 100.0), qRound(qRound(double(size.height()) * zoom) / 100.0));

  int available = maxWidth;
  // A text width of -1 means an unwrapped layout without a column; the width limit then also caps
  // the zoomed size.
  if (doc->textWidth() != -1) {
    const QTextFrameFormat root = doc->rootFrame()->frameFormat();
    available = int(doc->textWidth() - root.leftMargin() - root.rightMargin());
  }
  if (size.width() > available) size = size.scaled(std::max(0, available), maxHeight, Qt::KeepAspectRatio);
  return QSizeF(size.width(), size.height() + TopMargin + BottomMargin);
}

void TextImageHandler::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                                  const QTextFormat& format) {
  if (format.objectType() != QTextFormat::ImageObject) {
    qCritical() << "Error: TextImageHandler used on non image object" << format.objectType();
    return;
  }
  const QRectF target(rect.x(), rect.y() + TopMargin, rect.width(), rect.height() - TopMargin - BottomMargin);
  const QPaintDevice* device = text_image_handler::paintDeviceOf(doc);
  const double ratio = device ? device->devicePixelRatioF() : 1.0;
  const QSize pixelSize(qRound(qRound(target.width()) * ratio), qRound(qRound(target.height()) * ratio));
  // Also catches a rect of no height, which is negative once the margins are off.
  if (pixelSize.isEmpty()) return;
  const QImage source = text_image_handler::documentImage(doc, format.toImageFormat().name());
  // The ratio is part of the key because the stored image carries it. Missing pictures of equal
  // size share one placeholder entry.
  const QString key = (source.isNull() ? QStringLiteral("placeholder") : QString::number(source.cacheKey())) +
                      QLatin1Char('@') + QString::number(pixelSize.width()) + QLatin1Char('x') +
                      QString::number(pixelSize.height()) + QLatin1Char('@') + QString::number(ratio);
  QCache<QString, QImage>& cache = text_image_handler::scaledImages();
  QImage image;
  if (const QImage* scaled = cache.object(key)) {
    image = *scaled;
  } else {
    if (source.isNull())
      image = placeholderImage().toImage(pixelSize, Qt::IgnoreAspectRatio);
    else if (source.size() != pixelSize)
      image = source.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
      image = source;
    // QImage detaches on write, so the document's own picture keeps its ratio even when it was
    // taken unscaled.
    image.setDevicePixelRatio(ratio);
    ++m_scaledCount;
    // The cache owns the copy and deletes it at once if it exceeds the whole budget, so painting
    // uses the local image, not the inserted pointer.
    cache.insert(key, new QImage(image), image.sizeInBytes());
  }
  // The source rect is in image pixels, the target in logical units.
  painter->drawImage(target, image, QRectF(QPointF(0, 0), QSizeF(image.size())));
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_TextImageHandler.cpp"
