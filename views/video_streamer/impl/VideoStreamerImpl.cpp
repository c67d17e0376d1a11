/*
 * Runs a camera encoder while there are rooms to stream to and sends what it produces to the
 * server. VideoStreamerImpl decides when an encoder exists; CameraVideoFrameEncoder connects the
 * camera to the encoding thread and passes packets and errors back as signals. After an error or a
 * change of camera the encoder is not repaired but replaced as a whole. A second camera listener
 * feeds the local preview while the video echo is off.
 */
#include "views/video_streamer/impl/VideoStreamerImpl.h"

#include <QThread>

#include "config/ApplicationConfig.h"
#include "config/ConfigUpdatedEvent.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "media/video/AvVideoEncodeThread.h"
#include "media/video/AvVideoFrame.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraPool.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model/ModelEventType.h"
#include "model_types/QueldaVideoFrame.h"
#include "network/Network.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "view_util/CameraConfig.h"
#include "view_util/DiagnosticsConfig.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "view_util/ViewContext.h"
#include "views/video_streamer/impl/CameraChoice.h"
#include "views/video_streamer/impl/VideoStreamerConfig.h"
#include "views/video_streamer/impl/VideoStreamerUtils.h"

namespace video_streamer_impl {

namespace {
// Both listeners use the same camera, size and rate settings. They differ in the last argument:
// the preview, which turns each frame into an image, asks for it to be made beforehand, the
// encoding does not.
CameraListenerConfig streamerListenerConfig(const CameraInfo& camera, const VideoStreamerConfig& config,
                                            bool preCreateQImage) {
  return CameraListenerConfig(camera, config.videoFrameSize(),
                              av_media_kit::FrameRate::createFrom(double(config.videoFramesPerSecond())),
                              preCreateQImage);
}
}  // namespace

CameraVideoFrameEncoder::CameraVideoFrameEncoder(ViewContext* viewContext, av_media_kit::CodecType codecType,
                                                 const av_media_kit::VideoEncoderConfig& settings, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_codecType(codecType) {
  const CameraInfo camera = chooseCamera(m_viewContext->profile());
  // Without a camera the object stays empty, with no listeners and no thread. VideoStreamerImpl
  // still counts it as its encoder, so the camera is looked for again only when the encoder is
  // renewed, or removed and made anew.
  if (camera.isNull()) return;
  auto* thread = new QThread(this);
  const VideoStreamerConfig& config = VideoStreamerConfig::getFrom(m_viewContext->profile());
  // Made without a parent, because Qt cannot move an object that has one to another thread. The
  // move precedes the registration with the pool, so the listener is already in place when
  // pictures start to come. Having no parent, it must be deleted by the destructor.
  m_encodingListener = CameraListener::createFrom(streamerListenerConfig(camera, config, false), nullptr);
  m_encodingListener->moveToThread(thread);
  CameraPool::addCameraListener(m_encodingListener);
  m_encodeThread = new av_media_kit::VideoEncodeThread(thread, codecType, settings, this);
  connect(m_encodeThread, &av_media_kit::VideoEncodeThread::videoPacketsEncoded, this,
          &CameraVideoFrameEncoder::videoPacketsEncoded);
  connect(m_encodeThread, &av_media_kit::VideoEncodeThread::errorOccured, this, &CameraVideoFrameEncoder::errorOccured);
  av_media_kit::VideoEncodeThread* encodeThread = m_encodeThread;
  // The direct connection encodes on the thread that emits the frame, with no detour through the
  // GUI thread. The lambda holds the encoder by a plain copy of the pointer, so it does not read
  // members of this object from another thread. With the listener as context, the connection ends
  // when the listener is deleted.
  connect(
      m_encodingListener, &CameraListener::videoFrameReady, m_encodingListener,
      [encodeThread](const av_media_kit::VideoFrame& frame) { encodeThread->encode(frame); }, Qt::DirectConnection);
  updateLocalCameraListener();
  connect(ApplicationConfig::global(), &ApplicationConfig::configUpdated, this,
          &CameraVideoFrameEncoder::onConfigUpdated);
}

CameraVideoFrameEncoder::~CameraVideoFrameEncoder() {
  if (!m_encodingListener) return;
  // The listener lives on the encoder's thread, where the camera hands it pictures: it goes there,
  // between two deliveries, while that thread still runs.
  CameraListener* listener = m_encodingListener;
  m_encodingListener = nullptr;
  QThread* thread = listener->thread();
  // A blocking call to the current thread would deadlock, and one to a stopped thread would never
  // return; in both cases the listener is deleted directly. The wait ensures that no frame reaches
  // the encoding thread object afterwards, which is a child and is destroyed only after this body.
  if (thread && thread->isRunning() && thread != QThread::currentThread())
    QMetaObject::invokeMethod(listener, [listener] { delete listener; }, Qt::BlockingQueuedConnection);
  else
    delete listener;
}

// Brings the preview in line with the echo setting: echo off needs a listener, echo on needs none.
// When that already holds nothing happens, so it can be called at any time.
void CameraVideoFrameEncoder::updateLocalCameraListener() {
  const bool isEchoOn = DiagnosticsConfig::getFrom(ApplicationConfig::global()).isVideoEchoEnabled();
  if (!isEchoOn && !m_localListener) {
    const CameraInfo camera = chooseCamera(m_viewContext->profile());
    if (camera.isNull()) return;
    // Unlike the encoding listener it has this object as parent and stays on its thread, so it
    // needs no special handling on destruction.
    m_localListener = CameraListener::createFrom(
        streamerListenerConfig(camera, VideoStreamerConfig::getFrom(m_viewContext->profile()), true), this);
    connect(m_localListener, &CameraListener::videoFrameReady, this, &CameraVideoFrameEncoder::onCameraVideoFrame);
    CameraPool::addCameraListener(m_localListener);
  } else if (isEchoOn && m_localListener) {
    delete m_localListener;
    // Cleared so that switching the echo off again creates a new listener.
    m_localListener = nullptr;
  }
}

// Other changes of the application's configuration leave the preview untouched.
void CameraVideoFrameEncoder::onConfigUpdated(const ConfigUpdatedEvent& event) {
  if (DiagnosticsConfig::getFrom(event.oldConfigSections()).isVideoEchoEnabled() !=
      DiagnosticsConfig::getFrom(event.newConfigSections()).isVideoEchoEnabled())
    updateLocalCameraListener();
}

void CameraVideoFrameEncoder::onCameraVideoFrame(const av_media_kit::VideoFrame& frame) {
  LocalCameraVideoFrameHolder::instance(m_viewContext)->setVideoFrame(frame.toImage());
}

VideoStreamerImpl::VideoStreamerImpl(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &VideoStreamerImpl::onProfileUpdated);
  connect(m_viewContext->model(), &Model::modelEvent, this, &VideoStreamerImpl::onModelEvent);
  // The rooms may already be known, in which case no event would follow to start the stream.
  evaluate();
}

// Acts only on the change between no rooms and some rooms. Going from two rooms to three keeps the
// running encoder, so the stream is not interrupted.
void VideoStreamerImpl::evaluate() {
  const bool wanted = !m_viewContext->model()->masterUserIntercomSummary().roomIdsToStreamCameraTo().isEmpty();
  if (wanted && !m_encoder)
    renewVideoEncoder();
  else if (!wanted && m_encoder)
    deleteEncoder();
}

void VideoStreamerImpl::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::MyUserIntercomSummaryChanged) evaluate();
}

void VideoStreamerImpl::deleteEncoder() {
  if (!m_encoder) return;
  // The encoder may be the one whose signal is being delivered: it goes once that is over, and says
  // nothing more meanwhile.
  disconnect(m_encoder, nullptr, this, nullptr);
  m_encoder->deleteLater();
  // Cleared at once, so that renewVideoEncoder() can store a successor while the old encoder still
  // waits for its deletion. For that short time both exist.
  m_encoder = nullptr;
}

// Reads the settings and, through the new encoder, the choice of camera afresh. At the default
// settings the bit rate is estimated for 30 frames per second of 300 x 200 pixels, and the last
// encoder argument is 60.
void VideoStreamerImpl::renewVideoEncoder() {
  deleteEncoder();
  const VideoStreamerConfig& config = VideoStreamerConfig::getFrom(m_viewContext->profile());
  const int framesPerSecond = config.videoFramesPerSecond();
  const QSize frameSize = config.videoFrameSize();
  const av_media_kit::CodecType codecType = Utils::toCodecType(config.m_videoCodingFormat);
  const long long bitRate = av_media_kit::VideoEncoderConfig::averageBitRateHint(
      codecType, framesPerSecond, frameSize, av_media_kit::VideoEncoderConfig::ContentMotionHint::Medium);
  const av_media_kit::VideoEncoderConfig settings(framesPerSecond, frameSize, av_media_kit::VideoFrameFormat::Invalid,
                                                  bitRate, 0, 2 * framesPerSecond);
  m_encoder = new CameraVideoFrameEncoder(m_viewContext, codecType, settings, this);
  connect(m_encoder, &CameraVideoFrameEncoder::videoPacketsEncoded, this, &VideoStreamerImpl::onVideoPacketsEncoded);
  connect(m_encoder, &CameraVideoFrameEncoder::errorOccured, this, &VideoStreamerImpl::onVideoEncoderErrorOccured);
}

void VideoStreamerImpl::onVideoPacketsEncoded(const std::vector<av_media_kit::VideoPacket>& packets) {
  if (!m_encoder) return;
  // With nobody watching and no echo the packets are dropped here, but camera and encoder run on,
  // so sending resumes with the next packets once a route appears.
  if (!IntercomRoutesWatcher::instance(m_viewContext->model())->hasVideoRoute() &&
      !DiagnosticsConfig::getFrom(ApplicationConfig::global()).isVideoEchoEnabled())
    return;
  // The codec is taken from the encoder, not from the profile, as the packets are in the format it
  // was created with.
  const VideoCodingFormat format = Utils::toVideoCodingFormat(m_encoder->codecType());
  for (const av_media_kit::VideoPacket& packet : packets) {
    // The time stamps are passed on unconverted, together with the time base they are counted in.
    const QueldaVideoFrame frame(format, packet.data(), packet.streamIndex(), packet.isKeyFrame(), packet.duration(),
                                 packet.presentationTimestamp(), packet.decompressionTimestamp(), packet.timeBase(),
                                 packet.extraData().toByteArray());
    m_viewContext->network()->sendToServer(TransmitVideoFrameRequest(Request::nextRequestId(), frame));
  }
}

void VideoStreamerImpl::onVideoEncoderErrorOccured() { renewVideoEncoder(); }

void VideoStreamerImpl::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // While idle there is nothing to replace: the next encoder chooses its camera when it is
  // created.
  if (!m_encoder) return;
  // Only the device id counts here. Changes to the streamer's own settings are handled by
  // VideoStreamer, which replaces this whole object.
  if (CameraConfig::getFrom(event.oldConfigSections()).cameraDeviceId() !=
      CameraConfig::getFrom(event.newConfigSections()).cameraDeviceId())
    renewVideoEncoder();
}

}  // namespace video_streamer_impl

#include "views/video_streamer/impl/moc_VideoStreamerImpl.cpp"
