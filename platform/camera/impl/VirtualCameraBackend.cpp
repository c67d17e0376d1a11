/*
 * Keeps each synthetic camera in a record shared by the back end and the devices opened on it, all
 * behind one mutex. plug() makes the record, openDevice() wraps it in a device, and the device's
 * start() stores the handlers there. deliverFrames() then builds each picture and passes it to the
 * frame handler on the caller's thread. Handlers are called with the mutex released, because it is
 * not recursive and a handler may come back to stop() or a getter. Unplugging only marks a record,
 * so open devices stay usable and report that nothing runs.
 */
#include "platform/camera/VirtualCameraBackend.h"

#include <QByteArray>
#include <QMutexLocker>

namespace platform_camera {

// State of one camera. Devices hold it by shared pointer, so it outlives the back end while a
// device is open.
struct VirtualCameraBackend::Camera {
  CameraDeviceInfo info;
  QList<NativeCameraFormat> formats;
  bool plugged = true;
  // The capture; guarded by the backend's mutex.
  bool running = false;
  NativeCameraFormat format;
  double fps = 0.0;
  // Number of the last delivered picture: 0 after a start, so the first picture is number 1.
  long long frameNumber = 0;
  // Counts accepted starts only; stopping, unplugging and plugging in again leave it as it is.
  int starts = 0;
  CameraDevice::FrameHandler onFrame;
  CameraDevice::ErrorHandler onError;
};

namespace {

// A handle without capture state of its own: devices opened on the same camera see and control the
// same capture.
class VirtualCameraDevice : public CameraDevice {
 public:
  VirtualCameraDevice(std::shared_ptr<VirtualCameraBackend::Camera> camera, std::shared_ptr<QMutex> mutex)
      : m_camera(std::move(camera)), m_mutex(std::move(mutex)) {}
  // Closing the device ends the capture, so the stored handlers are not called for later pictures.
  // The mutex is still there even if the back end is gone, as the device shares it.
  ~VirtualCameraDevice() override { VirtualCameraDevice::stop(); }

  QList<NativeCameraFormat> formats() const override {
    QMutexLocker locker(m_mutex.get());
    return m_camera->plugged ? m_camera->formats : QList<NativeCameraFormat>();
  }
  bool start(const NativeCameraFormat& format, double fps, FrameHandler onFrame, ErrorHandler onError) override {
    QMutexLocker locker(m_mutex.get());
    // Each refusal comes before the first write, so a refused start leaves the camera's state as
    // it was.
    if (!m_camera->plugged) return false;
    bool offered = false;
    // The tolerance absorbs rounding in computed rates: with a range of 5 to 30, a rate of
    // 30.0000000005 is accepted and 30.001 is refused.
    for (const NativeCameraFormat& f : m_camera->formats)
      offered = offered || (f.pixelFormat == format.pixelFormat && f.size == format.size && fps >= f.minFps - 1e-9 &&
                            fps <= f.maxFps + 1e-9);
    if (!offered) return false;
    m_camera->running = true;
    m_camera->format = format;
    m_camera->fps = fps;
    // Numbering, and with it the virtual time, begins anew with each accepted start.
    m_camera->frameNumber = 0;
    ++m_camera->starts;
    m_camera->onFrame = std::move(onFrame);
    m_camera->onError = std::move(onError);
    return true;
  }
  void stop() override {
    QMutexLocker locker(m_mutex.get());
    m_camera->running = false;
    m_camera->onFrame = nullptr;
    m_camera->onError = nullptr;
  }
  bool isRunning() const override {
    QMutexLocker locker(m_mutex.get());
    return m_camera->running;
  }
  NativeCameraFormat currentFormat() const override {
    QMutexLocker locker(m_mutex.get());
    return m_camera->running ? m_camera->format : NativeCameraFormat();
  }
  double currentFps() const override {
    QMutexLocker locker(m_mutex.get());
    return m_camera->running ? m_camera->fps : 0.0;
  }

 private:
  std::shared_ptr<VirtualCameraBackend::Camera> m_camera;
  std::shared_ptr<QMutex> m_mutex;
};

// Planes of one picture of a flat luma (the number) and neutral chroma.
struct SyntheticPicture {
  // Owns the pixels that the plane pointers in frame refer to, so frame may be used only while
  // this picture lives.
  QByteArray bytes;
  NativeCameraFrame frame;
};

SyntheticPicture syntheticPicture(const NativeCameraFormat& format, long long number, long long timestampMs,
                                  long long monotonicMs) {
  SyntheticPicture picture;
  NativeCameraFrame& frame = picture.frame;
  const int w = format.size.width();
  const int h = format.size.height();
  // The luma wraps around: picture 255 has 255, picture 256 has 0 and picture 257 has 1.
  const char luma = char(number % 256);
  frame.pixelFormat = format.pixelFormat;
  frame.size = format.size;
  frame.timestampMs = timestampMs;
  frame.monotonicMs = monotonicMs;
  switch (format.pixelFormat) {
    case NativePixelFormat::UYVY:
    case NativePixelFormat::YUYV: {
      picture.bytes = QByteArray(2 * w * h, luma);
      // Both formats alternate chroma and luma bytes. Chroma is at the even offsets in UYVY and at
      // the odd ones in YUYV, so every second byte from there is set to the neutral 128.
      for (qsizetype i = format.pixelFormat == NativePixelFormat::UYVY ? 0 : 1; i < picture.bytes.size(); i += 2)
        picture.bytes[i] = char(128);
      frame.planeCount = 1;
      frame.bytesPerLine[0] = 2 * w;
      break;
    }
    case NativePixelFormat::NV12:
    case NativePixelFormat::NV21:
      // Half as many chroma lines as luma lines, each w bytes long with the two chroma values
      // interleaved. As both are 128, NV12 and NV21 come out the same.
      picture.bytes = QByteArray(w * h, luma) + QByteArray(w * (h / 2), char(128));
      frame.planeCount = 2;
      frame.bytesPerLine[0] = w;
      frame.bytesPerLine[1] = w;
      break;
    case NativePixelFormat::YUV420P:
      // Two chroma planes of half the width and height follow the luma. For 640x480 that is 307200
      // + 2 x 76800 = 460800 bytes.
      picture.bytes = QByteArray(w * h, luma) + QByteArray(2 * (w / 2) * (h / 2), char(128));
      frame.planeCount = 3;
      frame.bytesPerLine[0] = w;
      frame.bytesPerLine[1] = w / 2;
      frame.bytesPerLine[2] = w / 2;
      break;
    default:
      picture.bytes = QByteArray(4 * w * h, luma);
      frame.planeCount = 1;
      frame.bytesPerLine[0] = 4 * w;
      break;
  }
  // Taken only after the bytes are final, since writing to or assigning the array could move its
  // data.
  const auto* base = reinterpret_cast<const unsigned char*>(picture.bytes.constData());
  int offset = 0;
  for (int i = 0; i < frame.planeCount; ++i) {
    // The first plane has all lines, chroma planes half of them. For YUV420P at 640x480 the planes
    // start at 0, 307200 and 384000.
    const int lines = i == 0 ? h : h / 2;
    frame.planes[i] = base + offset;
    frame.planeSizes[i] = frame.bytesPerLine[i] * lines;
    offset += frame.planeSizes[i];
  }
  return picture;
}

}  // namespace

// Takes no lock itself: the caller must hold the mutex, which can't be locked twice by one thread.
// Unplugged cameras are found too, so callers check plugged where it matters.
std::shared_ptr<VirtualCameraBackend::Camera> VirtualCameraBackend::find(const QString& id) const {
  for (const auto& camera : m_cameras) {
    if (camera->info.id == id) return camera;
  }
  return nullptr;
}

void VirtualCameraBackend::plug(const QString& id, const QString& name, const QList<NativeCameraFormat>& formats) {
  QMutexLocker locker(m_mutex.get());
  // A known id keeps its record, so devices opened before the unplugging work again and the start
  // count goes on. A capture that unplugging ended stays ended until the next start().
  if (auto camera = find(id)) {
    camera->plugged = true;
    camera->formats = formats;
    return;
  }
  auto camera = std::make_shared<Camera>();
  camera->info = CameraDeviceInfo{id, name};
  camera->formats = formats;
  m_cameras.append(camera);
}

void VirtualCameraBackend::unplug(const QString& id) {
  CameraDevice::ErrorHandler onError;
  {
    QMutexLocker locker(m_mutex.get());
    auto camera = find(id);
    if (!camera) return;
    camera->plugged = false;
    // Copied only from a running capture, so unplugging an idle or already unplugged camera
    // reports nothing.
    if (camera->running) onError = camera->onError;
    camera->running = false;
    camera->onFrame = nullptr;
  }
  // Outside the lock, so that the handler can call the device or the back end without a deadlock.
  if (onError) onError(QStringLiteral("Camera device disconnected"));
}

bool VirtualCameraBackend::deliverFrames(const QString& id, int count) {
  for (int i = 0; i < count; ++i) {
    CameraDevice::FrameHandler onFrame;
    NativeCameraFormat format;
    long long number = 0;
    double fps = 0;
    qint64 wallClockMove = 0;
    {
      // Locked anew for each picture, so a handler that stops the capture, or an unplugging in
      // between, ends the loop with false although earlier pictures were delivered.
      QMutexLocker locker(m_mutex.get());
      auto camera = find(id);
      if (!camera || !camera->running || !camera->onFrame) return false;
      onFrame = camera->onFrame;
      format = camera->format;
      number = ++camera->frameNumber;
      fps = camera->fps;
      wallClockMove = m_wallClockMove;
    }
    // Computed from the picture number rather than by adding up rounded steps, so rounding errors
    // don't accumulate. At 30 pictures a second, picture 1 comes at 1000033 and picture 30 at
    // 1001000.
    const long long monotonic = 1'000'000 + (long long)(double(number) * 1000.0 / fps);
    const long long timestamp = monotonic + wallClockMove;
    const SyntheticPicture picture = syntheticPicture(format, number, timestamp, monotonic);
    // The pixels live in the local picture, so the handler must copy what it wants to keep.
    onFrame(picture.frame);
  }
  return true;
}

void VirtualCameraBackend::moveWallClock(qint64 millis) {
  QMutexLocker locker(m_mutex.get());
  // Moves add up: 5000 followed by -2000 leaves the clock 3000 ahead.
  m_wallClockMove += millis;
}

bool VirtualCameraBackend::isCapturing(const QString& id) const {
  QMutexLocker locker(m_mutex.get());
  auto camera = find(id);
  return camera && camera->running;
}

NativeCameraFormat VirtualCameraBackend::runningFormat(const QString& id) const {
  QMutexLocker locker(m_mutex.get());
  auto camera = find(id);
  return camera && camera->running ? camera->format : NativeCameraFormat();
}

double VirtualCameraBackend::runningFps(const QString& id) const {
  QMutexLocker locker(m_mutex.get());
  auto camera = find(id);
  return camera && camera->running ? camera->fps : 0.0;
}

int VirtualCameraBackend::startCount(const QString& id) const {
  QMutexLocker locker(m_mutex.get());
  auto camera = find(id);
  return camera ? camera->starts : 0;
}

// Lists cameras in the order they were first plugged in, leaving out those now unplugged.
QList<CameraDeviceInfo> VirtualCameraBackend::availableCameras() const {
  QMutexLocker locker(m_mutex.get());
  QList<CameraDeviceInfo> result;
  for (const auto& camera : m_cameras) {
    if (camera->plugged) result.append(camera->info);
  }
  return result;
}

std::unique_ptr<CameraDevice> VirtualCameraBackend::openDevice(const QString& id) {
  QMutexLocker locker(m_mutex.get());
  auto camera = find(id);
  if (!camera || !camera->plugged) return nullptr;
  // The device gets shares of both the record and the mutex, so neither depends on the back end's
  // lifetime.
  return std::make_unique<VirtualCameraDevice>(camera, m_mutex);
}

}  // namespace platform_camera
