/*
 * Runs a chain from encoded frames to a user's picture: frames are queued to the decoder, its
 * pictures go to the averager, and what the averager dispenses is set on the user. A repeating
 * timer compares the time of the last decoded picture with the allowed age and lets the handler
 * remove itself.
 */
#include "controller/impl/VideoDecoderStreamHandler.h"

#include "controller/impl/VideoFrameSpacingAverager.h"
#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/UserPool.h"

namespace controller_impl {

VideoDecoderStreamHandler::VideoDecoderStreamHandler(QMap<qint64, VideoDecoderStreamHandler*>* registry, Model* model,
                                                     qint64 userId, QObject* parent)
    : QObject(parent),
      m_registry(registry),
      m_model(model),
      m_userId(userId),
      m_decoder(VideoStreamDecoder::createImpl(this)),
      m_expiryTimer(new GreenTimer(this)),
      m_lastDecodedMillis(MonotonicClock::nowMillis()),
      m_averager(new VideoFrameSpacingAverager(this)) {
  // The decoder emits from its worker thread: pictures arrive here queued.
  connect(m_decoder, &VideoStreamDecoder::frameDecoded, this, &VideoDecoderStreamHandler::onFrameDecoded);
  connect(m_expiryTimer, &GreenTimer::timeout, this, &VideoDecoderStreamHandler::deleteIfExpired);
  connect(m_averager, &VideoFrameSpacingAverager::videoFrameDispensed, this,
          &VideoDecoderStreamHandler::onVideoFrameDispensed);
  m_expiryTimer->setSingleShot(false);
  m_expiryTimer->start(ExpiryCheckIntervalMillis);
  m_decoder->start();
}

// Passing input in does not extend the handler's life; only a decoded picture does. A stream whose
// frames never decode therefore still expires.
void VideoDecoderStreamHandler::decodeFrame(const EncodedVideoFrame& frame) { m_decoder->enqueueEncodedData(frame); }

void VideoDecoderStreamHandler::onFrameDecoded(const VideoFrame& videoFrame) {
  m_lastDecodedMillis = MonotonicClock::nowMillis();
  m_averager->onVideoFrame(videoFrame.frameImage());
}

void VideoDecoderStreamHandler::deleteIfExpired() {
  // With no picture since construction at 0 s, the checks near 10 s and 20 s keep the handler, and
  // the first one to see more than 30,000 ms ends it.
  if (MonotonicClock::nowMillis() - m_lastDecodedMillis <= ExpiryMillis) return;
  // Deletion waits for a later turn of the event loop, so the timer and decoder are stopped now.
  m_expiryTimer->stop();
  m_decoder->stop();
  // Only this handler's own entry: a newer handler of the same user stays.
  if (m_registry && m_registry->value(m_userId) == this) m_registry->remove(m_userId);
  deleteLater();
}

void VideoDecoderStreamHandler::onVideoFrameDispensed(const QImage& picture) {
  // The user is looked up for each picture rather than kept; if the pool returns null, the picture
  // is dropped.
  if (CUser* user = m_model->userPool()->getOrCreateKnownCUser(m_userId)) user->setVideoFrame(picture);
}

}  // namespace controller_impl

#include "controller/impl/moc_VideoDecoderStreamHandler.cpp"
