#pragma once
// Draws the traffic graph from its own copy of the statistics, so it can run on any thread.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>

#include "network/NetworkTrafficStats.h"

namespace status_bar_impl {

class DrawNetworkTrafficGraphTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  DrawNetworkTrafficGraphTask(const NetworkTrafficStats& stats, const QSize& imageSize, bool isDark);

  // On the pool: draws, emits done and then goes away on the GUI thread's next turn.
  void run() override;
  QImage drawStatsGraphImage() const;

 signals:
  void done(const QImage& image);

 private:
  void runMonitored();
  QImage drawTimelineImage(const QList<qint64>& timeline, const QString& label, const QSize& size,
                           qint64 commonMax) const;

  NetworkTrafficStats m_stats;
  QSize m_imageSize;
  QColor m_backgroundColor;
  QColor m_graphColor;
  QColor m_textColor;
};

}  // namespace status_bar_impl
