/*
 * Drives a camera through the platform's device interface. doConfigure() opens the device if
 * needed and starts a capture, whose callbacks store the newest picture in the context and signal
 * through a notifier; queued connections bring control back to the servant's thread, which takes
 * the picture out and emits it. The context's recursive mutex guards the slot, the notifier and
 * the format. A failed start or a device error drops the context and arms the timer, which calls
 * doConfigure() again.
 */
#include "media/web_cam_kit/impl/PlatformCameraServant.h"

#include <QDebug>

#include <cmath>

#include "core/time/MonotonicClock.h"
#include "platform/camera/PlatformCamera.h"

namespace web_cam_kit_impl {

namespace {

using av_media_kit::VideoFrameFormat;
using platform_camera::NativePixelFormat;

// Invalid marks a native format without a counterpart here: it adds nothing to the offered
// formats, and frames that carry it are dropped.
VideoFrameFormat::PixelFormat pixelFormatOf(NativePixelFormat format) {
  switch (format) {
    case NativePixelFormat::UYVY:
      return VideoFrameFormat::UYVY;
    case NativePixelFormat::YUYV:
      return VideoFrameFormat::YUYV;
    case NativePixelFormat::NV12:
      return VideoFrameFormat::NV12;
    case NativePixelFormat::NV21:
      return VideoFrameFormat::NV21;
    case NativePixelFormat::YUV420P:
      return VideoFrameFormat::YUV420P;
    case NativePixelFormat::RGB32:
      return VideoFrameFormat::RGB32;
    case NativePixelFormat::JPEG:
      return VideoFrameFormat::JPEG;
    default:
      return VideoFrameFormat::Invalid;
  }
}

av_media_kit::FrameRate rateOf(double fps) { return av_media_kit::FrameRate::createFrom(unsigned(std::lround(fps * 1000)), 1000); }

// The camera frame formats of one native format: its highest rate, its lowest, and the whole
// rates between, each once.
QList<CameraFrameFormat> formatsFromNativeFormat(const platform_camera::NativeCameraFormat& native) {
  const VideoFrameFormat::PixelFormat pixelFormat = pixelFormatOf(native.pixelFormat);
  if (pixelFormat == VideoFrameFormat::Invalid) {
    qDebug() << "Unsupported media type: " << int(native.pixelFormat);
    return {};
  }
  if (native.maxFps <= 0.0) return {};
  QList<av_media_kit::FrameRate> rates{rateOf(native.maxFps)};
  // For 7.5 to 30 fps the list holds 30, 7.5 and then 8 to 29, 24 rates in all. A minimum that is
  // zero, negative or not below the maximum leaves the highest rate alone.
  if (native.minFps > 0.0 && native.minFps < native.maxFps) {
    rates.append(rateOf(native.minFps));
    for (int fps = int(std::floor(native.minFps)) + 1; fps < native.maxFps; ++fps) {
      // A maximum of 30.0004 is rounded to 30000 over 1000, which equals the whole rate 30 that
      // the loop still reaches.
      if (!rates.contains(rateOf(fps))) rates.append(rateOf(fps));
    }
  }
  QList<CameraFrameFormat> result;
  for (const av_media_kit::FrameRate& rate : rates) {
    const CameraFrameFormat format(VideoFrameFormat(pixelFormat, native.size), rate);
    if (!result.contains(format)) result.append(format);
  }
  return result;
}

}  // namespace

CameraServant* CameraServant::createFrom(const QString& cameraDeviceId, QObject* parent) {
  return new PlatformCameraServant(cameraDeviceId, parent);
}

PlatformCameraContext::PlatformCameraContext(std::unique_ptr<platform_camera::CameraDevice> device)
    : m_device(std::move(device)) {}

PlatformCameraContext::~PlatformCameraContext() { stop(); }

bool PlatformCameraContext::start(CameraFrameNotifier* notifier, const CameraFrameFormat& format) {
  // Held until the new notifier is set, so an early frame from another thread waits for it instead
  // of being dropped. stop() locks the mutex again, which needs a recursive one.
  QMutexLocker locker(&m_mutex);
  stop();
  if (!m_device) return false;
  const double fps = format.frameRate().framesPerSecond();
  for (const platform_camera::NativeCameraFormat& native : m_device->formats()) {
    // Pixel format and size alone select an entry; the rate is handed to the device, and when it
    // refuses, the next matching entry is tried.
    if (pixelFormatOf(native.pixelFormat) != format.videoFrameFormat().pixelFormat() ||
        native.size != format.videoFrameFormat().frameSize())
      continue;
    const auto onFrame = [this](const platform_camera::NativeCameraFrame& native) {
      const long long arrivalMs = native.monotonicMs >= 0 ? native.monotonicMs : MonotonicClock::nowMillis();
      QMutexLocker frameLocker(&m_mutex);
      if (!m_cameraFrameNotifier) return;
      const VideoFrameFormat::PixelFormat pixelFormat = pixelFormatOf(native.pixelFormat);
      if (pixelFormat == VideoFrameFormat::Invalid) {
        qCritical() << "Unsupported pixel format";
        return;
      }
      const auto angle = av_media_kit::Transform::RotateAngle(
          native.rotation == 90 || native.rotation == 180 || native.rotation == 270 ? native.rotation : 0);
      const CameraFrame frame = CameraFrame::createFrom(
          CameraFrameFormat(VideoFrameFormat(pixelFormat, native.size), av_media_kit::FrameRate()),
          av_media_kit::Transform(native.isMirrored, angle), native.timestampMs, arrivalMs, native.planeCount,
          const_cast<unsigned char**>(native.planes), native.planeSizes, native.bytesPerLine);
      if (!frame.isValid()) {
        qCritical() << "Failed to convert native frame to CameraFrame";
        return;
      }
      // One signal covers all pictures until the slot is emptied: if three arrive before the
      // servant takes one, the first signals, the others replace it in turn, and the servant gets
      // the third.
      const bool wasEmpty = !m_cameraFrame.isValid();
      m_cameraFrame = frame;
      if (wasEmpty) emit m_cameraFrameNotifier->cameraVideoFrameReady();
    };
    const auto onError = [this](const QString& description) {
      QMutexLocker errorLocker(&m_mutex);
      if (!m_cameraFrameNotifier) return;
      qCritical().noquote() << "Camera error:" << description;
      emit m_cameraFrameNotifier->errorOccured();
    };
    if (!m_device->start(native, fps, onFrame, onError)) continue;
    m_format = format;
    setCameraFrameNotifier(notifier);
    return true;
  }
  return false;
}

void PlatformCameraContext::stop() {
  QMutexLocker locker(&m_mutex);
  // A picture left here would make the first one of the next capture look like a replacement, and
  // no signal would be sent for it.
  m_cameraFrame = CameraFrame();
  setCameraFrameNotifier(nullptr);
  m_format = CameraFrameFormat();
  if (m_device) m_device->stop();
}

void PlatformCameraContext::setCameraFrameNotifier(CameraFrameNotifier* notifier) {
  QMutexLocker locker(&m_mutex);
  // The context owns the notifier; deleteLater() leaves the deletion to the event loop of the
  // notifier's own thread.
  if (m_cameraFrameNotifier) m_cameraFrameNotifier->deleteLater();
  m_cameraFrameNotifier = notifier;
}

void PlatformCameraContext::takeCameraFrame(CameraFrame* frame) {
  QMutexLocker locker(&m_mutex);
  if (!m_cameraFrame.isValid()) return;
  *frame = m_cameraFrame;
  m_cameraFrame = CameraFrame();
}

QList<CameraFrameFormat> PlatformCameraContext::nativeFormats() const {
  QMutexLocker locker(&m_mutex);
  QList<CameraFrameFormat> result;
  if (!m_device) return result;
  for (const platform_camera::NativeCameraFormat& native : m_device->formats()) result.append(formatsFromNativeFormat(native));
  return result;
}

CameraFrameFormat PlatformCameraContext::currentFormat() const {
  QMutexLocker locker(&m_mutex);
  return m_device && m_device->isRunning() ? m_format : CameraFrameFormat();
}

PlatformCameraServant::PlatformCameraServant(const QString& cameraDeviceId, QObject* parent)
    : CameraServant(cameraDeviceId, parent), m_reconfigurationTimer(new CameraReconfigurationTimer(this)) {
  connect(m_reconfigurationTimer, &CameraReconfigurationTimer::timeout, this, &PlatformCameraServant::doConfigure);
}

PlatformCameraServant::~PlatformCameraServant() = default;

void PlatformCameraServant::create() {
  if (m_cameraDeviceId.isEmpty()) {
    qWarning() << "Can't initialize camera servant from empty Camera ID";
    return;
  }
  m_context.reset();
  std::unique_ptr<platform_camera::CameraDevice> device =
      platform_camera::CameraBackend::backend()->openDevice(m_cameraDeviceId);
  if (device) m_context = std::make_unique<PlatformCameraContext>(std::move(device));
  // A list once filled is kept when the device is reopened, so nativeFormats() still answers while
  // a retry is pending and no context exists.
  if (m_context && m_nativeFormats.isEmpty()) {
    m_nativeFormats = m_context->nativeFormats();
    qDebug() << "Available native camera formats: " << m_nativeFormats;
  }
}

CameraFrameFormat PlatformCameraServant::currentFormat() const {
  return m_context ? m_context->currentFormat() : CameraFrameFormat();
}

bool PlatformCameraServant::doConfigure(const CameraFrameFormat& format) {
  // Comes first because it cancels a pending retry and gives the next one this format, whichever
  // step below fails.
  m_reconfigurationTimer->setCameraFrameFormat(format);
  if (!m_context) create();
  if (!m_context) {
    m_reconfigurationTimer->start();
    return false;
  }
  auto* notifier = new CameraFrameNotifier();
  // The notifier emits inside the device's callback with the context's mutex held. Queued calls
  // run later without it, so the error handler can destroy the context outside that callback.
  connect(notifier, &CameraFrameNotifier::cameraVideoFrameReady, this, &PlatformCameraServant::onCameraVideoFrame,
          Qt::QueuedConnection);
  connect(notifier, &CameraFrameNotifier::errorOccured, this, &PlatformCameraServant::onCameraErrorOccured,
          Qt::QueuedConnection);
  if (m_context->start(notifier, format)) return true;
  // start() takes the notifier only on success, so it is still owned here. Dropping the context
  // makes the next attempt open the device anew.
  delete notifier;
  m_context.reset();
  m_reconfigurationTimer->start();
  return false;
}

void PlatformCameraServant::onCameraVideoFrame() {
  // A queued call can arrive after the context was dropped, or find the slot already emptied; in
  // both cases nothing is emitted.
  if (!m_context) return;
  CameraFrame frame;
  m_context->takeCameraFrame(&frame);
  if (frame.isValid()) emit videoFrameAvailable(frame.m_videoFrame);
}

void PlatformCameraServant::onCameraErrorOccured() {
  // The timer still holds the format of the last doConfigure() call, so the retry reopens the
  // device with it.
  m_context.reset();
  m_reconfigurationTimer->start();
}

}  // namespace web_cam_kit_impl

#include "media/web_cam_kit/impl/moc_PlatformCameraServant.cpp"
