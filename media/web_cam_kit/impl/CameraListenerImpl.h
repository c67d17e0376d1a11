#pragma once
#include <QRecursiveMutex>

#include "media/web_cam_kit/CameraListener.h"

namespace web_cam_kit_impl {

class CameraListenerImpl : public CameraListener {
  Q_OBJECT

 public:
  CameraListenerImpl(const CameraListenerConfig& config, QObject* parent);
  ~CameraListenerImpl() override;

  long long frameDurationMs() const { return m_frameDurationMs; }
  // Asked once per picture and size with the picture's arrival on the monotonic clock, not its
  // time stamp, which a wall clock set back would hold still for as long, or set ahead would let
  // an extra picture through: due at no more than the listener's rate (a few milliseconds early
  // is due).
  bool isReadyForNextVideoFrame(long long timestampMs, long long frameDurationMs);
  // Servant thread: the newest picture waits; the listener's thread is woken only when none waited.
  void onVideoFrameReady(const av_media_kit::VideoFrame& frame);

 signals:
  void nextVideoFrameReady();
  void isAboutToBeDestroyed(web_cam_kit_impl::CameraListenerImpl* listener);

 public slots:
  void emitNextVideoFrameReady();

 private:
  long long m_frameDurationMs;
  long long m_lastOfferedTimestampMs = 0;
  long long m_accumulatedMs;
  av_media_kit::VideoFrame m_pendingFrame;
  QRecursiveMutex m_mutex;
};

}  // namespace web_cam_kit_impl
