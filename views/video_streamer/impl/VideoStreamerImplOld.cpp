#include "views/video_streamer/impl/VideoStreamerImplOld.h"

#include <QDebug>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "core/time/MonotonicClock.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraPool.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model_types/SvcVideoFrame.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "view_util/CameraConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "view_util/ViewContext.h"
#include "views/video_streamer/impl/CameraChoice.h"

namespace video_streamer_impl {

void VideoStreamerImplOld::Stopwatch::restart() { m_startMillis = MonotonicClock::nowMillis(); }

qint64 VideoStreamerImplOld::Stopwatch::elapsed() const { return MonotonicClock::nowMillis() - m_startMillis; }

const VideoStreamEncoderConfig& VideoStreamerImplOld::topConfig() {
  static const VideoStreamEncoderConfig config(VideoCodecType::VP9, QSize(1280, 720), 20.0, 1500, 3000, true, false);
  return config;
}

VideoStreamerImplOld::VideoStreamerImplOld(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_encoder(VideoStreamEncoder::createImpl(this)) {
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &VideoStreamerImplOld::onProfileUpdated);
  connect(m_viewContext->model(), &Model::modelEvent, this, &VideoStreamerImplOld::onModelEvent);
  connect(m_viewContext->network(), &Network::networkMessage, this, &VideoStreamerImplOld::onNetworkMessage);
  connect(m_viewContext->network(), &Network::networkStateChanged, this, &VideoStreamerImplOld::onNetworkStateChanged);
  connect(m_encoder, &VideoStreamEncoder::frameEncoded, this, &VideoStreamerImplOld::onFrameEncoded);
  m_decreaseStepTimer.restart();
  m_increaseStepTimer.restart();
  m_congestionTimer.restart();
  m_encoder->setConfig(topConfig());
  if (!m_viewContext->model()->masterUserIntercomSummary().roomIdsToStreamCameraTo().isEmpty()) startVideoStream();
}

void VideoStreamerImplOld::startVideoStream() {
  m_skippedLayers = 0;
  if (!m_encoder->isStarted()) {
    m_nextSequenceNumber = 1;
    if (!m_encoder->setConfig(topConfig())) {
      qCritical() << "Failed to set video stream encoder config";
      return;
    }
    if (!m_encoder->start()) {
      qCritical() << "Failed to start video stream encoder";
      return;
    }
  }
  if (!m_cameraListener) renewCameraListener();
}

void VideoStreamerImplOld::stopVideoStream() {
  removeCameraListener();
  m_encoder->stop();
  resetStats();
}

void VideoStreamerImplOld::removeCameraListener() {
  if (!m_cameraListener) return;
  // Pictures already queued for it must not reach a stopped encoder or the preview.
  disconnect(m_cameraListener, nullptr, this, nullptr);
  m_cameraListener->deleteLater();
  m_cameraListener = nullptr;
}

void VideoStreamerImplOld::renewCameraListener() {
  removeCameraListener();
  const CameraInfo camera = chooseCamera(m_viewContext->profile());
  const VideoStreamEncoderConfig config = m_encoder->config();
  if (camera.isNull() || !config.isValid()) {
    m_encoder->stop();
    resetStats();
    return;
  }
  if (!m_encoder->isStarted()) return;
  m_cameraListener = CameraListener::createFrom(
      CameraListenerConfig(camera, config.frameSize(), av_media_kit::FrameRate::createFrom(config.frameRate()), true),
      this);
  connect(m_cameraListener, &CameraListener::videoFrameReady, this, &VideoStreamerImplOld::onCameraFrame);
  CameraPool::addCameraListener(m_cameraListener);
}

bool VideoStreamerImplOld::isSomebodyWatching() const {
  return IntercomRoutesWatcher::instance(m_viewContext->model())->hasVideoRoute() ||
         DiagnosticsConfig::getFrom(ApplicationConfig::global()).isVideoEchoEnabled();
}

void VideoStreamerImplOld::onCameraFrame(const av_media_kit::VideoFrame& frame) {
  QImage image = frame.toImage();
  LocalCameraVideoFrameHolder::instance(m_viewContext)->setVideoFrame(image);
  if (!isSomebodyWatching() || !m_encoder->isStarted()) return;
  if (m_framesInFlight.size() > MaxFramesInFlight) {
    qDebug().noquote() << QString::asprintf("CAMERA VIDEO FRAME DROPPED (in progress: %d)",
                                            int(m_framesInFlight.size()));
    tryDecreaseQuality();
    return;
  }
  const QSize frameSize = m_encoder->config().frameSize();
  if (image.size() != frameSize) image = image.scaled(frameSize, Qt::KeepAspectRatio, Qt::FastTransformation);
  m_encoder->enqueueFrame(VideoFrame(m_nextSequenceNumber, image));
  ++m_nextSequenceNumber;
}

void VideoStreamerImplOld::onFrameEncoded(const EncodedVideoFrame& frame) {
  if (m_framesInFlight.size() > MaxFramesInFlight) {
    qDebug().noquote() << QString::asprintf("ENCODED VIDEO FRAME DROPPED (in progress: %d)",
                                            int(m_framesInFlight.size()));
    tryDecreaseQuality();
    return;
  }
  // A frame without layers holds no picture: nothing to send and nothing to acknowledge.
  if (frame.layers().isEmpty()) return;
  const int requestId = Request::nextRequestId();
  const qint64 now = MonotonicClock::nowMillis();
  if (!m_statsWindow.isEmpty() && now - m_statsWindow.last().sendTime > StaleStatsMillis) resetStats();

  const qsizetype layerCount = qMax<qsizetype>(1, frame.layers().size() - m_skippedLayers);
  QList<SvcVideoFrameLayer> layers;
  for (qsizetype i = 0; i < layerCount; ++i) {
    const EncodedVideoFrameSVCLayer& layer = frame.layers().at(i);
    layers.append(SvcVideoFrameLayer(layer.resolution(), qint32(layer.bitrate()), layer.data()));
  }
  const SvcVideoFrame svcFrame(qint32(frame.sequenceNumber()), frame.isKeyFrame(), layers, frame.originalFrameSize());
  m_viewContext->network()->sendToServer(TransmitSvcVideoFrameRequest(requestId, svcFrame));
  m_framesInFlight.append(VideoFrameTransitionTimings{requestId, now, 0});
}

void VideoStreamerImplOld::onProfileUpdated(const ProfileUpdatedEvent& event) {
  if (CameraConfig::getFrom(event.oldConfigSections()).cameraDeviceId() !=
      CameraConfig::getFrom(event.newConfigSections()).cameraDeviceId())
    renewCameraListener();
}

void VideoStreamerImplOld::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::MyUserIntercomSummaryChanged) return;
  if (!m_viewContext->model()->masterUserIntercomSummary().roomIdsToStreamCameraTo().isEmpty())
    startVideoStream();
  else
    stopVideoStream();
}

void VideoStreamerImplOld::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() != NetworkMessageType::TransmitSvcVideoFrameResponse) return;
  const auto& response = static_cast<const TransmitSvcVideoFrameResponse&>(message);
  qsizetype index = -1;
  for (qsizetype i = 0; i < m_framesInFlight.size(); ++i) {
    if (m_framesInFlight.at(i).requestId == response.requestId()) {
      index = i;
      break;
    }
  }
  if (index < 0) return;
  VideoFrameTransitionTimings timings = m_framesInFlight.takeAt(index);
  timings.serverTime = response.serverUtcTimestampInMillis();
  m_statsWindow.append(timings);
  if (m_statsWindow.size() == StatsWindowSize) {
    initStats();
    return;
  }
  if (m_statsWindow.size() > StatsWindowSize) {
    updateStats();
    m_statsWindow.removeFirst();
    if (m_delayGrowth > CongestionThreshold)
      tryDecreaseQuality();
    else
      tryIncreaseQuality();
  }
}

void VideoStreamerImplOld::onNetworkStateChanged() { m_framesInFlight.clear(); }

void VideoStreamerImplOld::initStats() {
  qint64 sendSpan = 0;
  qint64 serverSpan = 0;
  for (qsizetype i = 0; i + 1 < m_statsWindow.size(); ++i) {
    sendSpan += m_statsWindow.at(i + 1).sendTime - m_statsWindow.at(i).sendTime;
    serverSpan += m_statsWindow.at(i + 1).serverTime - m_statsWindow.at(i).serverTime;
  }
  // Frames all sent in the same millisecond give no interval to compare with.
  m_delayGrowth = sendSpan > 0 ? double(serverSpan - sendSpan) / double(sendSpan) : 0.0;
}

void VideoStreamerImplOld::updateStats() {
  const qsizetype k = m_statsWindow.size();
  const qint64 sendInterval = m_statsWindow.at(k - 1).sendTime - m_statsWindow.at(k - 2).sendTime;
  // Two frames sent in the same millisecond say nothing about the drift: keep the estimate.
  if (sendInterval <= 0) return;
  const qint64 serverInterval = m_statsWindow.at(k - 1).serverTime - m_statsWindow.at(k - 2).serverTime;
  m_delayGrowth = (1.0 - SmoothingWeight) * m_delayGrowth +
                  SmoothingWeight * double(serverInterval - sendInterval) / double(sendInterval);
}

void VideoStreamerImplOld::resetStats() {
  m_statsWindow.clear();
  m_delayGrowth = 0.0;
  m_decreaseStepTimer.restart();
  m_increaseStepTimer.restart();
  m_congestionTimer.restart();
}

VideoStreamEncoderConfig VideoStreamerImplOld::steppedConfig(const VideoStreamEncoderConfig& current, double factor) {
  const VideoStreamEncoderConfig& top = topConfig();
  QSize size(qRound(current.frameSize().width() * factor), qRound(current.frameSize().height() * factor));
  size = size.scaled(top.frameSize(), Qt::KeepAspectRatio).scaled(QSize(160, 120), Qt::KeepAspectRatioByExpanding);
  const unsigned stepped = factor < 1.0 ? current.targetBitrate() / 2 : current.targetBitrate() * 2;
  const unsigned bitrate = qMax(MinBitrate, qMin(top.targetBitrate(), stepped));
  return VideoStreamEncoderConfig(VideoCodecType::VP9, size, current.frameRate(), bitrate,
                                  current.keyFrameDistanceMs(), true, false);
}

void VideoStreamerImplOld::tryDecreaseQuality() {
  m_congestionTimer.restart();
  if (m_decreaseStepTimer.elapsed() < DecreaseHoldOffMillis) return;
  if (m_skippedLayers < 2) {
    ++m_skippedLayers;
    m_decreaseStepTimer.restart();
    qDebug() << "Increasing skipped layers count to:" << m_skippedLayers;
    return;
  }
  m_skippedLayers = 1;
  const VideoStreamEncoderConfig current = m_encoder->config();
  const VideoStreamEncoderConfig next = steppedConfig(current, 0.5);
  if (next == current) return;
  qDebug().noquote() << "Decreasing video quality:" << next.toString();
  if (m_encoder->setConfig(next))
    m_decreaseStepTimer.restart();
  else
    qCritical() << "Failed to decrease video encoder bitrate";
}

void VideoStreamerImplOld::tryIncreaseQuality() {
  if (m_congestionTimer.elapsed() < CalmBeforeIncreaseMillis || m_increaseStepTimer.elapsed() < IncreaseHoldOffMillis)
    return;
  if (m_skippedLayers > 0) {
    --m_skippedLayers;
    m_increaseStepTimer.restart();
    qDebug() << "Decreasing skipped layers count to:" << m_skippedLayers;
    return;
  }
  const VideoStreamEncoderConfig current = m_encoder->config();
  if (current == topConfig()) return;
  m_skippedLayers = 1;
  const VideoStreamEncoderConfig next = steppedConfig(current, 2.0);
  if (next == current) return;
  qDebug().noquote() << "Increasing video quality:" << next.toString();
  if (m_encoder->setConfig(next))
    m_increaseStepTimer.restart();
  else
    qCritical() << "Failed to increase video encoder bitrate";
}

}  // namespace video_streamer_impl

#include "views/video_streamer/impl/moc_VideoStreamerImplOld.cpp"
