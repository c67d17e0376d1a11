#pragma once
// Decodes one user's plain camera stream (H.264, H.265, VP9 or AV1 packets) and sets each paced
// picture on the user's runtime object. Waits for a key frame before decoding, starts over on a
// change of codec, and ends 10 s after the user's last frame or at a decoding error.
#include <QImage>
#include <QObject>
#include <QPointer>

#include <vector>

#include "media/video/AvVideoDecodeThread.h"
#include "media/video/AvVideoFrame.h"

class GreenTimer;
class Model;
class VideoFrameEvent;

namespace controller_impl {

class VideoFrameSpacingAverager;

class VideoFrameEventHandler : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 ExpiryMillis = 10'000;

  VideoFrameEventHandler(Model* model, qint64 userId, QObject* parent);

  qint64 userId() const { return m_userId; }
  void handle(const VideoFrameEvent& event);
  // Null until the first key frame, and again after a change of codec until the next one.
  av_media_kit::VideoDecodeThread* decodeThread() const { return m_decodeThread; }

 public slots:
  void setVideoFrame(const QImage& picture);
  void onVideoFramesDecoded(const std::vector<av_media_kit::VideoFrame>& frames);

 private:
  Model* m_model;
  qint64 m_userId;
  QPointer<av_media_kit::VideoDecodeThread> m_decodeThread;
  VideoFrameSpacingAverager* m_averager;
  GreenTimer* m_expiryTimer;
};

}  // namespace controller_impl
