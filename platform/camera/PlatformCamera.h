#pragma once
// The camera service of the operating system as the camera kit needs it: the list of cameras,
// each camera's native formats, and a capture that hands over every picture's planes.
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace platform_camera {

// The layouts the camera kit holds; a native format in any other is offered as Unsupported.
enum class NativePixelFormat { Unsupported, UYVY, YUYV, NV12, NV21, YUV420P, RGB32, JPEG };

struct CameraDeviceInfo {
  QString id;
  QString name;
};

// One way a device can capture: a layout and size at any rate from minFps to maxFps.
struct NativeCameraFormat {
  NativePixelFormat pixelFormat = NativePixelFormat::Unsupported;
  QSize size;
  double minFps = 0.0;
  double maxFps = 0.0;
};

// One captured picture, valid only during the call that hands it over.
struct NativeCameraFrame {
  NativePixelFormat pixelFormat = NativePixelFormat::Unsupported;
  QSize size;
  // When the picture arrived, on the wall clock (UTC milliseconds): the capture time that goes
  // with the picture.
  long long timestampMs = 0;
  // Its arrival on a monotonic clock, which the time between pictures is measured on, since
  // setting the wall clock must not alter that time: given by a back end whose pictures keep a
  // time of their own (the virtual camera's); -1 for the camera kit to read the monotonic clock
  // as the picture is handed over.
  long long monotonicMs = -1;
  int planeCount = 0;
  const unsigned char* planes[3] = {};
  int planeSizes[3] = {};
  int bytesPerLine[3] = {};
  bool isMirrored = false;
  int rotation = 0;
};

class CameraDevice {
 public:
  using FrameHandler = std::function<void(const NativeCameraFrame&)>;
  using ErrorHandler = std::function<void(const QString& description)>;

  virtual ~CameraDevice() = default;
  virtual QList<NativeCameraFormat> formats() const = 0;
  // Starts (or restarts) the capture; pictures reach the frame handler on the back end's thread.
  // False when the device cannot capture in that format or is gone.
  virtual bool start(const NativeCameraFormat& format, double fps, FrameHandler onFrame, ErrorHandler onError) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
  // The running format and rate; an Unsupported format when not capturing.
  virtual NativeCameraFormat currentFormat() const = 0;
  virtual double currentFps() const = 0;
};

class CameraBackend {
 public:
  virtual ~CameraBackend() = default;
  virtual QList<CameraDeviceInfo> availableCameras() const = 0;
  // Null when no camera has that id.
  virtual std::unique_ptr<CameraDevice> openDevice(const QString& id) = 0;

  // Qt Multimedia unless another back end was set.
  static std::shared_ptr<CameraBackend> backend();
  static void setBackend(std::shared_ptr<CameraBackend> backend);
};

}  // namespace platform_camera
