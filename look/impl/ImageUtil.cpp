/*
 * Checks and loads pictures, reworks images and renders lines of text. Checking and loading both
 * go through SafePicture: the overloads turn a file name, device or byte array into one, which
 * then either sets up the reader that pictureProblemOf questions or reads the image with its
 * orientation applied. The pixel helpers leave their input unchanged and hand back a QImage. Text
 * rendering ends in an ink search that relies on the premultiplied ARGB canvas made by
 * transparentImage.
 */
#include "look/ImageUtil.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "core/safe_picture/ImageUtil.h"
#include "core/safe_picture/SafePicture.h"

#include <algorithm>
#include <climits>

namespace {

// The fill is needed because a QImage made from a size starts with uninitialised pixels. The ratio
// is set before a painter opens on the image, so painting is in logical units.
QImage transparentImage(const QSize& size, double devicePixelRatio) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(devicePixelRatio);
  return image;
}

// Both ends of the range are included. Comparing the whole pixel with zero works only for 32-bit
// premultiplied ARGB, where a fully transparent pixel has zero colour channels too; tightImageRect
// checks the format first.
bool rowHasInk(const QImage& image, int y, int left, int right) {
  const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
  for (int x = left; x <= right; ++x)
    if (line[x] != 0) return true;
  return false;
}

bool columnHasInk(const QImage& image, int x, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    if (reinterpret_cast<const quint32*>(image.constScanLine(y))[x] != 0) return true;
  return false;
}

// The bytes the decoder would allocate for the whole picture, rows aligned as QImage aligns them.
qint64 decodedBytes(const QSize& size, QImage::Format format) {
  // An unknown format is counted at 32 bits per pixel.
  const int bitsPerPixel = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
  // Rows round up to whole 4-byte words: 3 pixels at 24 bits are 72 bits, (72 + 31) >> 5 is 3
  // words, so 12 bytes. Widening to qint64 first keeps a huge declared width from overflowing int.
  const qint64 bytesPerLine = ((qint64(size.width()) * bitsPerPixel + 31) >> 5) << 2;
  return bytesPerLine * size.height();
}

// A GIF's logical screen: the canvas every frame is composed on.
QSize gifLogicalScreen(const QByteArray& head) {
  if (head.size() < 10 || !head.startsWith("GIF8")) return QSize();
  // Through quint8, since a plain char may be signed and a byte above 127 would then turn
  // negative.
  const auto byte = [&head](int index) { return int(quint8(head[index])); };
  // Both numbers are little-endian: bytes 0x40 0x01 give 0x0140, a width of 320.
  return QSize(byte(6) | (byte(7) << 8), byte(8) | (byte(9) << 8));
}

// What is left to read of the device, opened for it as an image reader would open it.
QByteArray restOf(QIODevice* device) {
  if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) return QByteArray();
  return device->readAll();
}

ImageUtil::PictureProblem pictureProblemOf(const SafePicture& picture, QSize* declaredSize) {
  // Cleared first, so an early return leaves an invalid size and not a stale one.
  if (declaredSize) *declaredSize = QSize();
  if (picture.isNull()) return ImageUtil::PictureProblem::Unreadable;
  QImageReader reader;
  picture.setUpReader(&reader);
  if (!reader.canRead()) return ImageUtil::PictureProblem::Unreadable;
  // Qt's SVG reader would load the whole text into a renderer of its own for the size.
  const QSize size = picture.isSvg() ? picture.svgDefaultSize() : ImageUtil::declaredCanvasSize(&reader);
  // Stored before the limit check, so the caller also learns the size of a picture that is too
  // large.
  if (declaredSize) *declaredSize = size;
  // A picture that can be read but declares no size is not reported as a problem.
  if (!size.isValid()) return ImageUtil::PictureProblem::None;
  const int limitMegabytes = QImageReader::allocationLimit();
  // A limit of 0 means no limit in Qt. Megabytes are widened before the shift, because 2048 << 20
  // no longer fits an int.
  if (limitMegabytes > 0 && decodedBytes(size, reader.imageFormat()) > (qint64(limitMegabytes) << 20))
    return ImageUtil::PictureProblem::TooLarge;
  return ImageUtil::PictureProblem::None;
}

}  // namespace

QSize ImageUtil::declaredCanvasSize(QImageReader* reader) {
  if (!reader->canRead()) return QSize();
  // Peeked before the reader reads on: a reader's canRead() only peeks too.
  const QSize screen = reader->device() ? gifLogicalScreen(reader->device()->peek(10)) : QSize();
  const QSize size = reader->size();
  if (screen.isEmpty()) return size;
  // The larger of each dimension wins: a reader size of 100x80 and a screen of 90x120 give
  // 100x120.
  return size.isValid() ? size.expandedTo(screen) : screen;
}

ImageUtil::PictureProblem ImageUtil::pictureProblem(const QString& fileName, QSize* declaredSize) {
  return pictureProblemOf(SafePicture::fromFile(fileName), declaredSize);
}

// Reads the device to its end and does not rewind it, so a caller that wants to decode from the
// same device afterwards has to seek back.
ImageUtil::PictureProblem ImageUtil::pictureProblem(QIODevice* device, QSize* declaredSize) {
  return pictureProblemOf(SafePicture::fromData(restOf(device)), declaredSize);
}

ImageUtil::PictureProblem ImageUtil::pictureProblem(const SafePicture& picture, QSize* declaredSize) {
  return pictureProblemOf(picture, declaredSize);
}

QImage ImageUtil::loadWithAutoTransform(const QString& fileName, const QByteArray& format) {
  return SafePicture::fromFile(fileName, format).read(SafePicture::Orientation::Applied);
}

QImage ImageUtil::loadWithAutoTransform(QIODevice* device, const QByteArray& format) {
  return loadWithAutoTransform(restOf(device), format);
}

QImage ImageUtil::loadWithAutoTransform(const QByteArray& data, const QByteArray& format) {
  return SafePicture::fromData(data, format).read(SafePicture::Orientation::Applied);
}

// Tiles come row by row, so the one at row i and column j has index i * columns + j. Counts below
// 1 give an empty list.
QList<QImage> ImageUtil::sliced(const QImage& image, int rows, int columns) {
  QList<QImage> tiles;
  if (rows < 1 || columns < 1) return tiles;
  // Integer division makes all tiles equal and drops the remainder: 10 pixels in 3 columns give
  // tiles 3 wide, and the last pixel column is in none.
  const int tileWidth = image.width() / columns;
  const int tileHeight = image.height() / rows;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) tiles.append(image.copy(j * tileWidth, i * tileHeight, tileWidth, tileHeight));
  return tiles;
}

// The ratio is width over height, and only one dimension is cut. A 400x300 image at ratio 1 keeps
// its height and loses 50 pixels on each side; at ratio 2 it keeps its width and becomes 400x200.
QImage ImageUtil::centerCrop(const QImage& image, double ratio) {
  const int w = image.width();
  const int h = image.height();
  if (w == 0 || h == 0) return image;
  const double own = double(w) / h;
  if (qFuzzyCompare(own, ratio)) return image;
  if (ratio > own) {
    const int newHeight = qRound(w / ratio);
    return image.copy(0, (h - newHeight) / 2, w, newHeight);
  }
  const int newWidth = qRound(h * ratio);
  return image.copy((w - newWidth) / 2, 0, newWidth, h);
}

// Fills the size completely: cuts the centred part with the target's proportions, then scales it.
// For 400x300 into 100x100 that is the 300x300 part starting at x = 50. A null image or an empty
// size gives a null image.
QImage ImageUtil::clippedAndScaledToFit(const QImage& image, const QSize& size) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0 || size.width() <= 0 || size.height() <= 0)
    return QImage();
  if (image.size() == size) return image;
  const int w = image.width();
  const int h = image.height();
  const double target = double(size.width()) / size.height();
  const double own = double(w) / h;
  QImage crop = image;
  if (target > own) {
    const int newHeight = qRound(w / target);
    crop = image.copy(0, qRound((h - newHeight) * 0.5), w, newHeight);
  } else if (target < own) {
    const int newWidth = qRound(h * target);
    crop = image.copy(qRound((w - newWidth) * 0.5), 0, newWidth, h);
  }
  // The crop already has the right proportions up to rounding, so ignoring the aspect ratio only
  // serves to hit the exact size.
  return crop.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Closes in from each side to the smallest rectangle holding every non-zero pixel. Other formats
// and blank images give an empty rectangle.
QRect ImageUtil::tightImageRect(const QImage& image) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied || image.isNull()) return QRect();
  const int lastX = image.width() - 1;
  const int lastY = image.height() - 1;
  int top = 0;
  while (top <= lastY && !rowHasInk(image, top, 0, lastX)) ++top;
  if (top > lastY) return QRect();
  // From here an inked row is known to exist, so the remaining searches need no bounds check: each
  // must stop at ink.
  int left = 0;
  while (!columnHasInk(image, left, top, lastY)) ++left;
  int bottom = lastY;
  while (!rowHasInk(image, bottom, left, lastX)) --bottom;
  int right = lastX;
  while (!columnHasInk(image, right, top, bottom)) --right;
  // Both corners are inclusive, so the width is right - left + 1.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage ImageUtil::cropSurroundingZeroSpace(const QImage& image) {
  const QRect rect = tightImageRect(image);
  return rect.isEmpty() ? QImage() : image.copy(rect);
}

QImage ImageUtil::textLineToImageNoCrop(const QString& text, const QFont& font, const QColor& color,
                                        double devicePixelRatio, int maxWidth, Qt::TextElideMode elideMode) {
  const QFontMetricsF metrics(font);
  const QRectF bounds = metrics.boundingRect(text);
  // A negative maxWidth, or INT_MAX, means no limit.
  const double limit = maxWidth >= 0 && maxWidth < INT_MAX ? maxWidth : double(INT_MAX);
  const double drawnWidth = std::min(bounds.width(), limit);
  if (drawnWidth <= 0 || bounds.height() <= 0) return QImage();
  // A quarter of an average character is added as spare width. With 100 units of text, an average
  // of 8 and a ratio of 2, the image is (100 + 2) * 2 = 204 pixels wide.
  const QSize pixelSize(qRound((drawnWidth + metrics.averageCharWidth() / 4) * devicePixelRatio),
                        qRound(bounds.height() * devicePixelRatio));
  QImage image = transparentImage(pixelSize, devicePixelRatio);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(color);
  QString shown = text;
  if (elideMode != Qt::ElideNone && bounds.width() > limit) shown = metrics.elidedText(text, elideMode, limit);
  // drawText at a point takes the baseline, so the ascent puts the top of the line at the image's
  // top.
  painter.drawText(QPointF(0, metrics.ascent()), shown);
  return image;
}

QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& color) {
  return cropSurroundingZeroSpace(textLineToImageNoCrop(text, font, color, 1.0, -1, Qt::ElideNone));
}

// The imageHeight is that of the ink, not of the font's line, because the empty border is cropped
// before scaling. The width follows in proportion.
QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight) {
  if (imageHeight < 0) {
    qWarning() << "Wrong imageHeight:" << imageHeight;
    return QImage();
  }
  if (imageHeight == 0) return QImage();
  QFont large = font;
  // Drawn large and then smoothly reduced: a height of 20 uses an 80 pixel font.
  large.setPixelSize(4 * imageHeight);
  const QImage image = textLineToImage(text, large, color);
  if (image.isNull()) return image;
  return image.scaledToHeight(imageHeight, Qt::SmoothTransformation);
}

QImage ImageUtil::addMargins(const QImage& image, const QMargins& margins) {
  QImage result = transparentImage(QSize(image.width() + margins.left() + margins.right(),
                                         image.height() + margins.top() + margins.bottom()),
                                   image.devicePixelRatio());
  QPainter painter(&result);
  painter.drawImage(QPoint(margins.left(), margins.top()), image);
  return result;
}

QImage ImageUtil::addMargins(const QImage& image, int margin) {
  return addMargins(image, QMargins(margin, margin, margin, margin));
}

QImage ImageUtil::roundedImage(const QImage& image, double radius) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return QImage();
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // With a ratio of 1 the mask, the radius and the drawing are all in image pixels; the source's
  // ratio is put back at the end.
  result.setDevicePixelRatio(1.0);
  QImage mask = transparentImage(result.size(), 1.0);
  {
    // At most half the shorter side: a radius of 50 on a 40x20 image becomes 10.
    const double corner = std::clamp(radius, 0.0, std::min(result.width(), result.height()) / 2.0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(result.rect()), corner, corner, Qt::AbsoluteSize);
  }
  {
    QPainter painter(&result);
    // DestinationIn keeps the picture's colours and multiplies its alpha by the mask's, so the
    // antialiased corners fade out smoothly.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  result.setDevicePixelRatio(image.devicePixelRatio());
  return result;
}

// Existing transparency is kept and multiplied: a half-transparent pixel at opacity 0.5 ends up at
// about a quarter.
QImage ImageUtil::setOpacity(const QImage& image, double opacity) {
  QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  result.setDevicePixelRatio(image.devicePixelRatio());
  QPainter painter(&result);
  painter.setOpacity(opacity);
  painter.drawImage(QPoint(0, 0), image);
  return result;
}

QByteArray ImageUtil::toPngData(const QImage& image) { return safe_picture::ImageUtil::toPngData(image); }
