#pragma once
// A graph of a connection's recent round-trip times: one framed cell per series, each sample a
// bar standing on the cell's bottom, newest at the right, coloured by its time. Stateless apart
// from the series: safe on worker threads.
#include <QColor>
#include <QImage>
#include <QList>

class QPainter;
class QRectF;
class QSize;

class PingScoresIndicatorDrawer {
 public:
  // Each series holds times in milliseconds, oldest first.
  explicit PingScoresIndicatorDrawer(const QList<QList<short>>& pingScores);

  // Null for a size that is not positive or without series.
  QImage createImage(const QSize& size, double ratio) const;
  // Samples that do not fit the rectangle (the oldest) are left out.
  void drawPingsGraph(QPainter* painter, const QRectF& rect, double lineWidth, const QList<short>& pingScores) const;

  static QColor penColorByPingTime(int millis);

 private:
  QList<QList<short>> m_pingScores;
};
