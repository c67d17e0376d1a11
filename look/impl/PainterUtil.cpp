#include "look/PainterUtil.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "look/FontUtil.h"

namespace {

constexpr int kMinResponsiveTextSide = 10;
constexpr int kResponsiveTextExtraPx = 8;
constexpr int kResponsiveTextShrinkSteps = 10;
constexpr double kResponsiveTextShrinkPt = 0.5;
// Below the 96 rows at which Qt blends a fill on its threads.
constexpr int kEdgeRowsAtOnce = 64;

QSizeF logicalDeviceSize(const QPaintDevice* device) {
  QSizeF size(device->width(), device->height());
  if (device->devType() == QInternal::Image) size /= static_cast<const QImage*>(device)->devicePixelRatio();
  return size;
}

}  // namespace

void PainterUtil::drawOnePhysicalPixelEdges(const QColor& color, Qt::Edges edges, QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setViewTransformEnabled(false);
  const double ratio = painter->device()->devicePixelRatio();
  const double p = 1.0 / ratio;
  const QRectF viewport(painter->viewport());
  if (ratio != std::floor(ratio)) {
    // At a fractional density an edge may start between device pixels, where a fill and a
    // stroke round its ends apart: the edges stay strokes there.
    painter->setPen(QPen(QBrush(color), p, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double x0 = viewport.x() + p / 2;
    const double y0 = viewport.y() + p / 2;
    const double x1 = x0 + viewport.width() - p;
    const double y1 = y0 + viewport.height() - p;
    if (edges & Qt::TopEdge) painter->drawLine(QPointF(x0, y0), QPointF(x1, y0));
    if (edges & Qt::LeftEdge) painter->drawLine(QPointF(x0, y0), QPointF(x0, y1));
    if (edges & Qt::RightEdge) painter->drawLine(QPointF(x1, y0), QPointF(x1, y1));
    if (edges & Qt::BottomEdge) painter->drawLine(QPointF(x0, y1), QPointF(x1, y1));
    painter->restore();
    return;
  }
  // Filled as rectangles, not stroked: Qt's raster engine strokes a hairline pixel by pixel and
  // hands every run of 96 pixels or more to its thread pool, waking threads to blend a line.
  const double bottom = viewport.y() + viewport.height() - p;
  const double right = viewport.x() + viewport.width() - p;
  // An edge one physical pixel long was a stroke of no length, which covers nothing inside.
  const bool rows = viewport.width() > p;
  const bool columns = viewport.height() > p;
  if (rows && (edges & Qt::TopEdge)) painter->fillRect(QRectF(viewport.x(), viewport.y(), viewport.width(), p), color);
  if (columns && (edges & (Qt::LeftEdge | Qt::RightEdge))) {
    // A fill of a translucent colour blends a span a row; a column goes in pieces short
    // enough to be blended here.
    const double piece = kEdgeRowsAtOnce * p;
    for (double y = viewport.y(); y < viewport.y() + viewport.height(); y += piece) {
      const double height = std::min(piece, viewport.y() + viewport.height() - y);
      if (edges & Qt::LeftEdge) painter->fillRect(QRectF(viewport.x(), y, p, height), color);
      if (edges & Qt::RightEdge) painter->fillRect(QRectF(right, y, p, height), color);
    }
  }
  if (rows && (edges & Qt::BottomEdge)) painter->fillRect(QRectF(viewport.x(), bottom, viewport.width(), p), color);
  painter->restore();
}

void PainterUtil::drawOnePhysicalPixelEdges(const QColor& color, QPainter* painter) {
  drawOnePhysicalPixelEdges(color, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, painter);
}

void PainterUtil::drawImageInCenter(const QImage& image, QPainter* painter) {
  const QSizeF deviceSize = logicalDeviceSize(painter->device());
  const QSizeF imageSize = QSizeF(image.size()) / image.devicePixelRatio();
  const QPoint offset(qRound((deviceSize.width() - imageSize.width()) / 2),
                      qRound((deviceSize.height() - imageSize.height()) / 2));
  painter->drawImage(offset, image);
}

void PainterUtil::drawImageInCenter(const QImage& image, QPaintDevice* device) {
  QPainter painter(device);
  drawImageInCenter(image, &painter);
  painter.end();
}

void PainterUtil::drawResponsiveText(const QRect& rect, int flags, const QString& text, QPainter* painter) {
  if (rect.width() < kMinResponsiveTextSide || rect.height() < kMinResponsiveTextSide) return;
  const QFont previous = painter->font();
  QFont font = previous;
  double size = FontUtil::pxToPt(rect.height() + kResponsiveTextExtraPx, QFontMetrics(font).fontDpi());
  font.setPointSizeF(size);
  QRect bounds = QFontMetrics(font).boundingRect(rect, flags, text);
  size /= std::max({1.0, double(bounds.width()) / rect.width(), double(bounds.height()) / rect.height()});
  font.setPointSizeF(size);
  for (int i = 0; i < kResponsiveTextShrinkSteps; ++i) {
    bounds = QFontMetrics(font).boundingRect(rect, flags, text);
    if (bounds.width() <= rect.width() && bounds.height() <= rect.height()) break;
    if (size - kResponsiveTextShrinkPt <= 0) break;
    size -= kResponsiveTextShrinkPt;
    font.setPointSizeF(size);
  }
  painter->setFont(font);
  painter->drawText(rect, flags, text);
  painter->setFont(previous);
  QFont::cleanup();
}
