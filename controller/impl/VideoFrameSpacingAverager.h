#pragma once
// Hands decoded pictures out evenly, at the average spacing at which they arrived, and faster
// while pictures pile up; a GUI thread that cannot keep up loses the oldest pictures rather than
// falling behind.
#include <QImage>
#include <QList>
#include <QObject>

namespace controller_impl {

class VideoFrameSpacingAverager : public QObject {
  Q_OBJECT

 public:
  static constexpr int MaxArrivalTimes = 50;
  static constexpr int MaxQueuedPictures = 20;
  // 24 pictures per second until two pictures have arrived.
  static constexpr double DefaultIntervalMillis = 1000.0 / 24.0;

  // Starts serving at once.
  explicit VideoFrameSpacingAverager(QObject* parent);

  void onVideoFrame(const QImage& picture);
  double averageIntervalInMillis() const;
  // The wait before the next service, as it stands now.
  int nextServiceDelayMillis() const;
  qsizetype queuedPictureCount() const { return m_pictureQueue.size(); }

 signals:
  void videoFrameDispensed(const QImage& picture);

 private slots:
  void onService();

 private:
  QList<qint64> m_arrivalTimes;
  QList<QImage> m_pictureQueue;
};

}  // namespace controller_impl
