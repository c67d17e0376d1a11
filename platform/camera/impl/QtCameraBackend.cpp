// Cameras through Qt Multimedia (GStreamer on Linux). The device objects live on the thread that
// opens them (the camera kit's servant thread, which runs an event loop); pictures arrive on the
// video sink's thread and are mapped and handed over there.
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutex>
#include <QVideoFrame>
#include <QVideoSink>

#include <QDateTime>
#include <QDebug>

#include "platform/camera/PlatformCamera.h"
#include "platform/camera/VirtualCameraBackend.h"

namespace platform_camera {

namespace {

// Maps Qt's pixel formats to the native ones. BGRA and BGRX both become RGB32, and a format
// without a counterpart becomes Unsupported. The format list, the search in start() and the
// delivered pictures all go through here, so they agree on the name of a format.
NativePixelFormat nativeFormatOf(QVideoFrameFormat::PixelFormat format) {
  switch (format) {
    case QVideoFrameFormat::Format_UYVY:
      return NativePixelFormat::UYVY;
    case QVideoFrameFormat::Format_YUYV:
      return NativePixelFormat::YUYV;
    case QVideoFrameFormat::Format_NV12:
      return NativePixelFormat::NV12;
    case QVideoFrameFormat::Format_NV21:
      return NativePixelFormat::NV21;
    case QVideoFrameFormat::Format_YUV420P:
      return NativePixelFormat::YUV420P;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRX8888:
      return NativePixelFormat::RGB32;
    case QVideoFrameFormat::Format_Jpeg:
      return NativePixelFormat::JPEG;
    default:
      return NativePixelFormat::Unsupported;
  }
}

// Looks the camera up in the current list of video inputs. The id is converted from bytes the same
// way as in availableCameras(), so an id from that list compares equal here.
QCameraDevice deviceById(const QString& id) {
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
    if (QString::fromUtf8(device.id()) == id) return device;
  }
  // A default-constructed device is null, which openDevice() tests for.
  return QCameraDevice();
}

// One camera wired to a sink through a capture session. The session and sink last as long as the
// device, while the QCamera exists only from start() to stop().
class QtCameraDevice : public CameraDevice {
 public:
  explicit QtCameraDevice(const QCameraDevice& device) : m_device(device) {
    m_session.setVideoSink(&m_sink);
    // Direct, so that onFrame() runs on the thread that emits the signal. An automatic connection
    // would queue pictures from another thread to the thread the sink lives on.
    QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [this](const QVideoFrame& frame) { onFrame(frame); },
                     Qt::DirectConnection);
  }
  // Ends the capture while the members it uses still exist. The qualified name makes plain that no
  // override of a derived class is called from a destructor.
  ~QtCameraDevice() override { QtCameraDevice::stop(); }

  // Formats that have no native counterpart are listed too, marked Unsupported.
  QList<NativeCameraFormat> formats() const override {
    QList<NativeCameraFormat> result;
    for (const QCameraFormat& format : m_device.videoFormats())
      result.append(NativeCameraFormat{nativeFormatOf(format.pixelFormat()), format.resolution(),
                                       double(format.minFrameRate()), double(format.maxFrameRate())});
    return result;
  }

  bool start(const NativeCameraFormat& format, double fps, FrameHandler onFrame, ErrorHandler onError) override {
    // Any earlier capture ends first, so a start that finds no matching format leaves the device
    // stopped and without handlers.
    stop();
    for (const QCameraFormat& candidate : m_device.videoFormats()) {
      // The first candidate with the same mapped format and size wins: a request for RGB32 at
      // 1280x720 takes a BGRA or a BGRX entry, whichever Qt lists first.
      if (nativeFormatOf(candidate.pixelFormat()) != format.pixelFormat || candidate.resolution() != format.size) continue;
      m_camera = std::make_unique<QCamera>(m_device);
      m_camera->setCameraFormat(candidate);
      // The camera is the context object, so the connection goes away when stop() destroys it.
      QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(),
                       [this](QCamera::Error, const QString& text) {
                         ErrorHandler handler;
                         {
                           QMutexLocker locker(&m_mutex);
                           // Copied under the lock and called after it is released, so the mutex
                           // is not held for as long as the handler runs.
                           handler = m_onError;
                         }
                         if (handler) handler(text);
                       });
      {
        // The handlers are in place before the camera starts, otherwise the first pictures would
        // find none and be dropped.
        QMutexLocker locker(&m_mutex);
        m_onFrame = std::move(onFrame);
        m_onError = std::move(onError);
        m_format = format;
        m_fps = fps;
      }
      m_session.setCamera(m_camera.get());
      m_camera->start();
      // A camera that is not active yet but has reported no error counts as started; a later
      // failure reaches the caller through onError.
      return m_camera->isActive() || m_camera->error() == QCamera::NoError;
    }
    return false;
  }

  void stop() override {
    {
      // The handlers go first, so that pictures arriving while the camera shuts down find none and
      // are dropped.
      QMutexLocker locker(&m_mutex);
      m_onFrame = nullptr;
      m_onError = nullptr;
    }
    if (m_camera) {
      m_camera->stop();
      // The session does not own the camera, so it has to let go of it before the camera is
      // destroyed.
      m_session.setCamera(nullptr);
      m_camera.reset();
    }
  }

  bool isRunning() const override { return m_camera && m_camera->isActive(); }
  NativeCameraFormat currentFormat() const override { return m_camera ? m_format : NativeCameraFormat(); }
  double currentFps() const override { return m_camera ? m_fps : 0.0; }

 private:
  void onFrame(const QVideoFrame& videoFrame) {
    // Taken before the lock and the mapping, so that the time they need does not shift the stamp.
    const long long timestamp = QDateTime::currentMSecsSinceEpoch();
    FrameHandler handler;
    {
      QMutexLocker locker(&m_mutex);
      // The copy stays callable even if stop() clears the member meanwhile. The lock is released
      // before the call because stop() takes the same non-recursive mutex.
      handler = m_onFrame;
    }
    if (!handler) return;
    // map() is not const, so it needs a frame of its own; copies of a QVideoFrame share the
    // picture data, so no pixels are copied.
    QVideoFrame frame(videoFrame);
    // A picture that can't be mapped is dropped without a report.
    if (!frame.map(QVideoFrame::ReadOnly)) return;
    NativeCameraFrame native;
    native.pixelFormat = nativeFormatOf(frame.pixelFormat());
    native.size = frame.size();
    native.timestampMs = timestamp;
    // Planes after the third are left out.
    native.planeCount = std::min(frame.planeCount(), 3);
    for (int i = 0; i < native.planeCount; ++i) {
      native.planes[i] = frame.bits(i);
      native.planeSizes[i] = frame.mappedBytes(i);
      native.bytesPerLine[i] = frame.bytesPerLine(i);
    }
    native.isMirrored = frame.mirrored();
    // The plane pointers hold only until unmap(), so the handler must use or copy the pixels
    // before it returns.
    handler(native);
    frame.unmap();
  }

  QCameraDevice m_device;
  QMediaCaptureSession m_session;
  QVideoSink m_sink;
  // Null while stopped, which the current format and rate are judged by.
  std::unique_ptr<QCamera> m_camera;
  // Guards the handlers, which start() and stop() replace while camera callbacks may be reading
  // them.
  QMutex m_mutex;
  FrameHandler m_onFrame;
  ErrorHandler m_onError;
  NativeCameraFormat m_format;
  double m_fps = 0.0;
};

// Keeps no list of its own: each call asks Qt again, so cameras plugged in or out since the last
// call are taken into account.
class QtCameraBackend : public CameraBackend {
 public:
  QList<CameraDeviceInfo> availableCameras() const override {
    QList<CameraDeviceInfo> result;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
      result.append(CameraDeviceInfo{QString::fromUtf8(device.id()), device.description()});
    return result;
  }
  std::unique_ptr<CameraDevice> openDevice(const QString& id) override {
    const QCameraDevice device = deviceById(id);
    if (device.isNull()) {
      qWarning().noquote() << QStringLiteral("No camera has the id \"%1\"; it may have been unplugged.").arg(id);
      return nullptr;
    }
    return std::make_unique<QtCameraDevice>(device);
  }
};

// Guards the pointer in currentBackend(); both users of that function hold it.
QMutex backendMutex;
std::shared_ptr<CameraBackend>& currentBackend() {
  static std::shared_ptr<CameraBackend> backend;
  return backend;
}

}  // namespace

// The Qt back end is made when none is set, so after setBackend(nullptr) the next call makes a new
// one. The returned pointer shares ownership and keeps a back end alive for its user even after it
// is replaced.
std::shared_ptr<CameraBackend> CameraBackend::backend() {
  QMutexLocker locker(&backendMutex);
  if (!currentBackend()) currentBackend() = std::make_shared<QtCameraBackend>();
  return currentBackend();
}

void CameraBackend::setBackend(std::shared_ptr<CameraBackend> backend) {
  QMutexLocker locker(&backendMutex);
  currentBackend() = std::move(backend);
}

}  // namespace platform_camera
