#include "view_util/PingScoresIndicatorDrawer.h"

#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPingGraphTopMillis = 512;
const QColor kPingGraphBackground(0x486787u);
const QColor kPingGraphFrame(0x75A8DCu);

}  // namespace

PingScoresIndicatorDrawer::PingScoresIndicatorDrawer(const QList<QList<short>>& pingScores)
    : m_pingScores(pingScores) {}

QImage PingScoresIndicatorDrawer::createImage(const QSize& size, double ratio) const {
  if (size.width() <= 0 || size.height() <= 0 || m_pingScores.isEmpty())
    return QImage();
  const double d = std::max(ratio, 1.0);
  const int imageWidth = qRound(size.width() * d);
  const int imageHeight = qRound(size.height() * d);
  QImage image(imageWidth, imageHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(kPingGraphBackground);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrush(Qt::NoBrush);
    const int penWidth = int(std::floor(d));
    const QPen framePen(kPingGraphFrame, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const qsizetype count = m_pingScores.size();
    const double cellWidth = double(imageWidth - penWidth) / count;
    const double half = penWidth / 2.0;
    double x = std::floor(half);
    const double y = std::floor(half);
    const double cellHeight = imageHeight - penWidth;
    for (qsizetype k = 1; k <= count; ++k) {
      const double width = std::floor(k * cellWidth + half) - x;
      painter.setPen(framePen);
      painter.drawRect(QRectF(x, y, width, cellHeight));
      const QList<short>& series = m_pingScores.at(k - 1);
      if (!series.isEmpty()) {
        const QRectF inner(x + std::ceil(half), y + std::ceil(half), width - std::floor(half) - std::ceil(half),
                           cellHeight - std::floor(half) - std::ceil(half));
        drawPingsGraph(&painter, inner, penWidth, series);
      }
      x += width;
    }
  }
  image.setDevicePixelRatio(d);
  return image;
}

void PingScoresIndicatorDrawer::drawPingsGraph(QPainter* painter, const QRectF& rect, double lineWidth,
                                               const QList<short>& pingScores) const {
  painter->save();
  painter->setClipRect(rect, Qt::ReplaceClip);
  QPen pen(Qt::SolidPattern, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
  const double bottom = rect.y() + rect.height();
  double x = std::floor(rect.x() + rect.width() - lineWidth / 2);
  for (qsizetype i = pingScores.size() - 1; i >= 0; --i) {
    const short sample = pingScores.at(i);
    const int value = std::clamp(int(sample), 0, kPingGraphTopMillis);
    const double barHeight = std::max(value * rect.height() / kPingGraphTopMillis, 1.0);
    pen.setColor(penColorByPingTime(sample));
    painter->setPen(pen);
    painter->drawLine(QPointF(x, bottom), QPointF(x, bottom - barHeight));
    x -= lineWidth;
    if (!(x + lineWidth / 2 > rect.x()))
      break;
  }
  painter->restore();
}

QColor PingScoresIndicatorDrawer::penColorByPingTime(int millis) {
  if (millis < 128)
    return QColor(0x008000u);
  if (millis < 256)
    return QColor(0xFFFF00u);
  if (millis < 384)
    return QColor(0xFF8000u);
  if (millis < 512)
    return QColor(0xFF4040u);
  return QColor(0xFF00FFu);
}
