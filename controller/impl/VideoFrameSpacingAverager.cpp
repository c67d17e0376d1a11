#include "controller/impl/VideoFrameSpacingAverager.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

#include "core/time/MonotonicClock.h"

namespace controller_impl {

VideoFrameSpacingAverager::VideoFrameSpacingAverager(QObject* parent) : QObject(parent) { onService(); }

void VideoFrameSpacingAverager::onVideoFrame(const QImage& picture) {
  m_arrivalTimes.append(MonotonicClock::nowMillis());
  while (m_arrivalTimes.size() > MaxArrivalTimes) m_arrivalTimes.removeFirst();
  m_pictureQueue.append(picture);
  while (m_pictureQueue.size() > MaxQueuedPictures) m_pictureQueue.removeFirst();
}

double VideoFrameSpacingAverager::averageIntervalInMillis() const {
  if (m_arrivalTimes.size() < 2) return DefaultIntervalMillis;
  // Divided by the number of times, not of gaps: a slight bias towards serving early.
  return double(m_arrivalTimes.last() - m_arrivalTimes.first()) / double(m_arrivalTimes.size());
}

int VideoFrameSpacingAverager::nextServiceDelayMillis() const {
  const double interval = averageIntervalInMillis();
  const long delay = std::lround(interval - 0.05 * interval * double(m_pictureQueue.size()));
  // Pictures that arrived within one millisecond must not make the service spin without pause.
  return int(std::max(1L, delay));
}

void VideoFrameSpacingAverager::onService() {
  if (!m_pictureQueue.isEmpty()) emit videoFrameDispensed(m_pictureQueue.takeFirst());
  QTimer::singleShot(nextServiceDelayMillis(), Qt::PreciseTimer, this, &VideoFrameSpacingAverager::onService);
}

}  // namespace controller_impl

#include "controller/impl/moc_VideoFrameSpacingAverager.cpp"
