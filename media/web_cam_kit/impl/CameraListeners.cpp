/*
 * Paces, fits and delivers the pictures of one camera to its listeners. For each picture the pool
 * asks which listeners are due, fits it once for each distinct size among them, then leaves the
 * result in each due listener's one-picture slot. A signal wakes the listener's own thread, which
 * empties the slot and emits videoFrameReady. The pool's mutex guards the list, and each
 * listener's mutex guards its slot and pacing state.
 */
#include <QDebug>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "media/web_cam_kit/impl/CameraListenerImpl.h"
#include "media/web_cam_kit/impl/CameraListenerPool.h"

CameraListener* CameraListener::createFrom(const CameraListenerConfig& config, QObject* parent) {
  qDebug().noquote() << "CameraListener created:" << config.toString();
  return new web_cam_kit_impl::CameraListenerImpl(config, parent);
}

namespace web_cam_kit_impl {

// m_accumulatedMs is initialised from m_frameDurationMs, so the latter must stay declared first.
// Starting with a full duration makes the first picture due.
CameraListenerImpl::CameraListenerImpl(const CameraListenerConfig& config, QObject* parent)
    : CameraListener(config, parent),
      m_frameDurationMs((long long)config.frameRate().frameDurationInMillis()),
      m_accumulatedMs(m_frameDurationMs) {
  qRegisterMetaType<av_media_kit::VideoFrame>();
  // With the default connection type, a signal emitted on the servant thread is queued to the
  // listener's thread.
  connect(this, &CameraListenerImpl::nextVideoFrameReady, this, &CameraListenerImpl::emitNextVideoFrameReady);
}

CameraListenerImpl::~CameraListenerImpl() {
  // Must come first: the direct connection removes the listener from the pool before anything is
  // torn down, waiting on the pool's mutex if pictures are being handed out.
  emit isAboutToBeDestroyed(this);
  disconnect(this, &CameraListenerImpl::nextVideoFrameReady, this, &CameraListenerImpl::emitNextVideoFrameReady);
  qDebug().noquote() << "CameraListener destroyed:" << config().toString();
}

bool CameraListenerImpl::isReadyForNextVideoFrame(long long timestampMs, long long frameDurationMs) {
  QMutexLocker locker(&m_mutex);
  // Asking again with the same reading adds nothing, so the answer holds until onVideoFrameReady
  // resets the sum. With a duration of 66 the threshold is 61: pictures 33 ms apart are refused at
  // 33 and accepted at 66. The threshold is at least 1, so right after a delivery the same picture
  // is not due again, even with a duration of 0.
  m_accumulatedMs += timestampMs - m_lastOfferedTimestampMs;
  m_lastOfferedTimestampMs = timestampMs;
  return m_accumulatedMs >= std::max(frameDurationMs, 6LL) - 5;
}

void CameraListenerImpl::onVideoFrameReady(const av_media_kit::VideoFrame& frame) {
  bool wasEmpty = false;
  {
    QMutexLocker locker(&m_mutex);
    // The time gathered is spent on this picture; the next is due one duration later.
    m_accumulatedMs = 0;
    // A picture still waiting means a wake-up is already on its way. The new one just replaces it,
    // so a slow listener skips pictures instead of queueing them.
    wasEmpty = m_pendingFrame.isNull();
    m_pendingFrame = frame;
  }
  if (wasEmpty) emit nextVideoFrameReady();
}

void CameraListenerImpl::emitNextVideoFrameReady() {
  av_media_kit::VideoFrame frame;
  {
    QMutexLocker locker(&m_mutex);
    frame = m_pendingFrame;
    m_pendingFrame = av_media_kit::VideoFrame();
  }
  // Emitted after unlocking, so slow receivers do not hold up the servant thread in
  // onVideoFrameReady.
  if (!frame.isNull()) emit videoFrameReady(frame);
}

void CameraListenerPool::addCameraListener(CameraListenerImpl* listener) {
  {
    QMutexLocker locker(&m_mutex);
    if (m_listeners.contains(listener)) {
      qCritical() << "The CameraListener is already in CameraListenerPool";
      return;
    }
    m_listeners.append(listener);
    connect(listener, &CameraListenerImpl::isAboutToBeDestroyed, this, &CameraListenerPool::removeCameraListener,
            Qt::DirectConnection);
  }
  // Emitted outside the lock, and only when the list really changed; a duplicate returns earlier.
  emit cameraListenersCountChanged();
}

void CameraListenerPool::removeCameraListener(CameraListenerImpl* listener) {
  bool removed = false;
  {
    QMutexLocker locker(&m_mutex);
    removed = m_listeners.removeAll(listener) > 0;
  }
  if (removed)
    emit cameraListenersCountChanged();
  else
    qWarning() << "Failed to remove CameraListener: specified object not found";
}

int CameraListenerPool::cameraListenersCount() const {
  QMutexLocker locker(&m_mutex);
  return int(m_listeners.size());
}

QSize CameraListenerPool::finalFrameSizeForCamera() const {
  QMutexLocker locker(&m_mutex);
  // Width and height grow separately, so the result may be a size nobody asked for: 1280 x 720 and
  // 960 x 960 give 1280 x 960. The unset size of -1 x -1 never beats the 0 x 0 start.
  QSize size(0, 0);
  for (const CameraListenerImpl* listener : m_listeners) {
    size.setWidth(std::max(size.width(), listener->config().frameSize().width()));
    size.setHeight(std::max(size.height(), listener->config().frameSize().height()));
  }
  return size;
}

av_media_kit::FrameRate CameraListenerPool::finalFrameRateForCamera() const {
  QMutexLocker locker(&m_mutex);
  av_media_kit::FrameRate rate;
  for (const CameraListenerImpl* listener : m_listeners) {
    if (rate < listener->config().frameRate()) rate = listener->config().frameRate();
  }
  return rate;
}

QList<av_media_kit::VideoFrame> CameraListenerPool::prepareVideoFramesOfAllRequiredSizes(
    const av_media_kit::VideoFrame& frame) const {
  QList<QSize> sizes;
  {
    QMutexLocker locker(&m_mutex);
    for (CameraListenerImpl* listener : m_listeners) {
      const QSize size = listener->config().frameSize();
      if (listener->isReadyForNextVideoFrame(frame.monotonicCaptureMillis(), listener->frameDurationMs()) &&
          !sizes.contains(size))
        sizes.append(size);
    }
  }
  QList<av_media_kit::VideoFrame> prepared;
  // Scaling runs without the pool's mutex, so listeners can be added or removed meanwhile. That is
  // why distributeVideoFrameToListeners walks the list again instead of reusing the listeners
  // found here.
  for (const QSize& size : sizes) prepared.append(VideoFrameFitter::fitVideoFrameToResolution(frame, size));
  return prepared;
}

void CameraListenerPool::distributeVideoFrameToListeners(const av_media_kit::VideoFrame& frame) {
  const QList<av_media_kit::VideoFrame> prepared = prepareVideoFramesOfAllRequiredSizes(frame);
  QMutexLocker locker(&m_mutex);
  for (const av_media_kit::VideoFrame& fitted : prepared) {
    for (CameraListenerImpl* listener : m_listeners) {
      if (!listener->isReadyForNextVideoFrame(frame.monotonicCaptureMillis(), listener->frameDurationMs())) continue;
      if (fitted.isNull() || fitted.videoFrameFormat().frameSize() != listener->config().frameSize()) continue;
      if (listener->config().preCreateQImageHint()) fitted.toImage();
      listener->onVideoFrameReady(fitted);
    }
  }
}

av_media_kit::VideoFrame VideoFrameFitter::fitVideoFrameToResolution(const av_media_kit::VideoFrame& frame,
                                                                     const QSize& size) {
  const av_media_kit::VideoFrameDataPtr data = frame.videoFrameData();
  if (!data) return av_media_kit::VideoFrame();
  const QSize source = data->videoFrameFormat().frameSize();
  if (source == size) return frame;
  if (size.width() <= 0 || size.height() <= 0) return av_media_kit::VideoFrame();
  const double t = double(size.width()) / size.height();
  const double s = double(source.width()) / source.height();
  av_media_kit::VideoFrameDataPtr fitted;
  // Equal shapes, within a relative tolerance for rounding, need no crop: 1280 x 720 to 640 x 360
  // is only scaled.
  if (std::abs(t - s) * 1e12 <= std::min(std::abs(t), std::abs(s))) {
    fitted = data->scale(size);
  } else {
    QRect rect;
    // A wider target loses rows, a narrower one columns. For 640 x 480 into 1280 x 720 the height
    // is 640 / 1.78 = 360 and top is 60, keeping rows 60 to 419. QRect's corner points are
    // inclusive, hence the - 1.
    if (t > s) {
      const int height = int(std::lround(source.width() / t));
      const int top = (source.height() - height) / 2;
      rect = QRect(QPoint(0, top), QPoint(source.width() - 1, top + height - 1));
    } else {
      const int width = int(std::lround(t * source.height()));
      const int left = (source.width() - width) / 2;
      rect = QRect(QPoint(left, 0), QPoint(left + width - 1, source.height() - 1));
    }
    const av_media_kit::VideoFrameDataPtr cropped = data->crop(rect);
    if (cropped) fitted = cropped->scale(size);
  }
  if (!fitted) return av_media_kit::VideoFrame();
  // Both time values carry over, so a fitted picture keeps the arrival time of its source.
  return av_media_kit::VideoFrame(fitted, frame.videoFramePts(), frame.isKeyVideoFrame(),
                                  frame.monotonicCaptureMillis());
}

}  // namespace web_cam_kit_impl

#include "media/web_cam_kit/moc_CameraListener.cpp"
#include "media/web_cam_kit/impl/moc_CameraListenerImpl.cpp"
#include "media/web_cam_kit/impl/moc_CameraListenerPool.cpp"
