#include "app/status_bar/impl/DrawNetworkTrafficGraphTask.h"

#include <QPainter>
#include <QPolygonF>
#include <QTextOption>

#include <algorithm>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/misc/DataSizeFormatter.h"

namespace status_bar_impl {
namespace {

enum class TrafficGraphLayout { Row, Column, TwoByTwo };

TrafficGraphLayout trafficGraphLayoutOf(const QSize& size) {
  const double ratio = double(size.width()) / double(size.height());
  if (ratio > 3) return TrafficGraphLayout::Row;
  if (ratio < 1) return TrafficGraphLayout::Column;
  return TrafficGraphLayout::TwoByTwo;
}

QString trafficRateText(const QList<qint64>& timeline) {
  QString text = DataSizeFormatter::format(timeline.isEmpty() ? 0 : timeline.last());
  text.remove(QLatin1Char(' '));
  return text + QStringLiteral("ps");
}

}  // namespace

DrawNetworkTrafficGraphTask::DrawNetworkTrafficGraphTask(const NetworkTrafficStats& stats, const QSize& imageSize,
                                                         bool isDark)
    : m_stats(stats),
      m_imageSize(imageSize),
      m_backgroundColor(QColor::fromRgb(isDark ? 0x203030 : 0xF8F8F0)),
      m_graphColor(QColor::fromRgb(isDark ? 0x306030 : 0x80B080)),
      m_textColor(QColor::fromRgb(isDark ? 0xA0D040 : 0x404040)) {
  // QRunnable's own deletion would destroy a GUI-thread object on the pool thread.
  setAutoDelete(false);
}

void DrawNetworkTrafficGraphTask::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
  deleteLater();
}

void DrawNetworkTrafficGraphTask::runMonitored() { emit done(drawStatsGraphImage()); }

QImage DrawNetworkTrafficGraphTask::drawTimelineImage(const QList<qint64>& timeline, const QString& label,
                                                      const QSize& size, qint64 commonMax) const {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const int w = size.width();
  const int h = size.height();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(image.rect(), m_backgroundColor);
  if (commonMax > 0) {
    painter.setPen(m_graphColor);
    painter.setBrush(m_graphColor);
    // A capacity of one value (or none) would divide by zero; such a graph has one column.
    const double step = double(w) / double(std::max<qint64>(1, m_stats.maxTimelineSize() - 1));
    QPolygonF polygon;
    polygon << QPointF(w, h);
    const qsizetype count = timeline.size();
    for (qsizetype i = 0; i < count; ++i) {
      const qint64 value = timeline.at(count - 1 - i);
      polygon << QPointF(w - double(i) * step, double(h - qint64(h) * value / commonMax));
    }
    polygon << QPointF(0, h);
    painter.drawPolygon(polygon);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(m_textColor);
  QFont font = painter.font();
  font.setPixelSize(std::clamp(qRound(w / 7.0), 1, 20));
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  painter.drawText(QRectF(image.rect()), QStringLiteral(" ") + label + trafficRateText(timeline), QTextOption());
  return image;
}

QImage DrawNetworkTrafficGraphTask::drawStatsGraphImage() const {
  const int width = m_imageSize.width();
  const int height = m_imageSize.height();
  if (width <= 0 || height <= 0) return QImage();
  const TrafficGraphLayout layout = trafficGraphLayoutOf(m_imageSize);
  QSize tileSize(width / 2, height / 2);
  if (layout == TrafficGraphLayout::Row) tileSize = QSize(width / 4, height);
  if (layout == TrafficGraphLayout::Column) tileSize = QSize(width, height / 4);

  const QList<qint64>* timelines[] = {&m_stats.tcpSentTimeline(), &m_stats.tcpReceivedTimeline(),
                                      &m_stats.udpSentTimeline(), &m_stats.udpReceivedTimeline()};
  const QString labels[] = {QStringLiteral("T\u25B2"), QStringLiteral("T\u25BC"), QStringLiteral("U\u25B2"),
                            QStringLiteral("U\u25BC")};
  qint64 commonMax = 0;
  for (const QList<qint64>* timeline : timelines) {
    for (qint64 value : *timeline) commonMax = std::max(commonMax, value);
  }

  QImage image(m_imageSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  int x = 0;
  int y = 0;
  for (int i = 0; i < 4; ++i) {
    if (!tileSize.isEmpty()) painter.drawImage(x, y, drawTimelineImage(*timelines[i], labels[i], tileSize, commonMax));
    x += tileSize.width();
    if (x + tileSize.width() / 2 > width) {
      x = 0;
      y += tileSize.height();
    }
  }
  painter.setPen(m_graphColor);
  if (layout == TrafficGraphLayout::Row) {
    const int step = width / 4;
    for (int lineX = step; step >= 1 && lineX < width + width / 8; lineX += step) painter.drawLine(lineX, 0, lineX, height);
  } else if (layout == TrafficGraphLayout::Column) {
    const int step = height / 4;
    for (int lineY = step; step >= 1 && lineY < height + height / 8; lineY += step) painter.drawLine(0, lineY, width, lineY);
  } else {
    painter.drawLine(width / 2, 0, width / 2, height);
    painter.drawLine(0, height / 2, width, height / 2);
  }
  painter.drawRect(QRect(QPoint(0, 0), QPoint(width - 2, height - 2)));
  return image;
}

}  // namespace status_bar_impl

#include "app/status_bar/impl/moc_DrawNetworkTrafficGraphTask.cpp"
