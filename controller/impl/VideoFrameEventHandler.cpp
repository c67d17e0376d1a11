#include "controller/impl/VideoFrameEventHandler.h"

#include <QDebug>

#include "controller/impl/VideoFrameSpacingAverager.h"
#include "core/time/GreenTimer.h"
#include "media/video/AvVideoDecodeThread.h"
#include "media/video/AvVideoPacket.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"
#include "model_types/QueldaVideoFrame.h"
#include "protocol/VideoFrameEvent.h"

namespace controller_impl {

VideoFrameEventHandler::VideoFrameEventHandler(Model* model, qint64 userId, QObject* parent)
    : QObject(parent),
      m_model(model),
      m_userId(userId),
      m_averager(new VideoFrameSpacingAverager(this)),
      m_expiryTimer(new GreenTimer(this)) {
  connect(m_averager, &VideoFrameSpacingAverager::videoFrameDispensed, this, &VideoFrameEventHandler::setVideoFrame);
  connect(m_expiryTimer, &GreenTimer::timeout, this, &QObject::deleteLater);
  m_expiryTimer->setSingleShot(false);
  m_expiryTimer->start(ExpiryMillis);
}

void VideoFrameEventHandler::handle(const VideoFrameEvent& event) {
  m_expiryTimer->start(ExpiryMillis);
  // An event that did not read stands for no picture: the sender's last one is taken down.
  if (event.isNull()) {
    setVideoFrame(QImage());
    return;
  }
  const QueldaVideoFrame& frame = event.videoFrame();
  // Empty frame bytes give a frame of no coding format, which is dropped like any unknown one.
  const int format = int(frame.videoCodingFormat().value());
  if (format < 1 || format > 4) {
    qWarning().noquote() << "Unsupported codec: " + QString::number(format);
    return;
  }
  const auto codecType = static_cast<av_media_kit::CodecType>(format);
  if (m_decodeThread && m_decodeThread->codecType() != codecType) delete m_decodeThread.data();
  if (!m_decodeThread) {
    // Decoding waits for a key frame.
    if (!frame.isKeyFrame()) return;
    m_decodeThread = new av_media_kit::VideoDecodeThread(codecType, this);
    connect(m_decodeThread, &av_media_kit::VideoDecodeThread::videoFramesDecoded, this,
            &VideoFrameEventHandler::onVideoFramesDecoded);
    // The routine makes a new handler, which waits for a key frame, at the next frame.
    connect(m_decodeThread, &av_media_kit::VideoDecodeThread::errorOccured, this, &QObject::deleteLater);
  }
  av_media_kit::VideoPacketExtraDataList extraData;
  if (!av_media_kit::VideoPacketExtraDataList::fromByteArray(frame.auxiliaryData(), &extraData)) return;
  m_decodeThread->decode(av_media_kit::VideoPacket(frame.encodedData(), frame.streamIndex(), frame.isKeyFrame(),
                                                   frame.duration(), frame.presentationTimestamp(),
                                                   frame.decompressionTimestamp(), frame.timestampsTimeBase(),
                                                   extraData));
}

void VideoFrameEventHandler::onVideoFramesDecoded(const std::vector<av_media_kit::VideoFrame>& frames) {
  for (const av_media_kit::VideoFrame& frame : frames) m_averager->onVideoFrame(frame.toImage());
}

void VideoFrameEventHandler::setVideoFrame(const QImage& picture) {
  if (CUser* user = m_model->userPool()->getOrCreateKnownCUser(m_userId)) user->setVideoFrame(picture);
}

}  // namespace controller_impl

#include "controller/impl/moc_VideoFrameEventHandler.cpp"
