// The Qt Multimedia camera back end against a camera on a PipeWire daemon of this program's own,
// which Qt finds through GStreamer: the camera listed with its capture modes, pictures of the
// asked mode in the camera's colour, and refusals of what is not there.
#include <gtest/gtest.h>

#include <QMutex>
#include <QTest>

#include <atomic>
#include <cstdlib>

#include "platform/camera/PlatformCamera.h"
#include "support/LogCapture.h"
#include "support/pipewire/CameraDesktop.h"
#include "support/pipewire/PrivatePipeWire.h"

namespace qt_camera_backend_test {

using platform_camera::CameraBackend;
using platform_camera::CameraDevice;
using platform_camera::CameraDeviceInfo;
using platform_camera::NativeCameraFormat;
using platform_camera::NativeCameraFrame;
using platform_camera::NativePixelFormat;
using pipewire_test::CameraDesktop;
using pipewire_test::PrivatePipeWire;

constexpr int kWaitMillis = 20000;

const auto* const kDesktop = ::testing::AddGlobalTestEnvironment(new CameraDesktop);

// The first picture a capture hands over, copied out of the call, and how many came.
struct Pictures {
  QMutex mutex;
  NativeCameraFrame first;
  QByteArray firstBytes;
  std::atomic<int> count{0};
  std::atomic<int> errors{0};

  CameraDevice::FrameHandler frameHandler() {
    return [this](const NativeCameraFrame& frame) {
      QMutexLocker lock(&mutex);
      if (count++ == 0) {
        first = frame;
        firstBytes = QByteArray(reinterpret_cast<const char*>(frame.planes[0]), frame.planeSizes[0]);
      }
    };
  }
  CameraDevice::ErrorHandler errorHandler() {
    return [this](const QString&) { ++errors; };
  }
};

class QtCameraBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CameraDesktop::isRunning()) {
      if (PrivatePipeWire::isRequired()) FAIL() << CameraDesktop::missingReason.toStdString();
      GTEST_SKIP() << CameraDesktop::missingReason.toStdString();
    }
    CameraBackend::setBackend(nullptr);
    backend = CameraBackend::backend();
    // GStreamer's device monitor reports the camera a moment after it starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cameraId().isEmpty(); }, kWaitMillis));
  }

  // The camera's id as last listed. (Once a capture has ended, Qt Multimedia 6.4 lists the
  // PipeWire camera a second time, as a device that came anew.)
  QString cameraId() const {
    QString id;
    for (const CameraDeviceInfo& camera : backend->availableCameras()) {
      if (camera.name == CameraDesktop::CameraDescription) id = camera.id;
    }
    return id;
  }

  std::shared_ptr<CameraBackend> backend;
};

TEST_F(QtCameraBackendTest, TheCameraIsListedWithItsCaptureModes) {
  const QList<CameraDeviceInfo> cameras = backend->availableCameras();
  ASSERT_EQ(cameras.size(), 1);
  EXPECT_EQ(cameras.first().name, CameraDesktop::CameraDescription);
  EXPECT_FALSE(cameras.first().id.isEmpty());
  const std::unique_ptr<CameraDevice> device = backend->openDevice(cameras.first().id);
  ASSERT_NE(device, nullptr);
  const QList<NativeCameraFormat> formats = device->formats();
  ASSERT_EQ(formats.size(), 2);
  for (const auto& [format, size] : {std::pair{formats[0], QSize(640, 480)}, std::pair{formats[1], QSize(320, 240)}}) {
    EXPECT_EQ(format.pixelFormat, NativePixelFormat::YUYV);
    EXPECT_EQ(format.size, size);
    EXPECT_EQ(format.maxFps, 30.0);
  }
  EXPECT_FALSE(device->isRunning());
  EXPECT_EQ(device->currentFormat().pixelFormat, NativePixelFormat::Unsupported);
}

TEST_F(QtCameraBackendTest, ACaptureHandsOverPicturesOfTheAskedModeInTheCamerasColour) {
  const std::unique_ptr<CameraDevice> device = backend->openDevice(cameraId());
  ASSERT_NE(device, nullptr);
  const NativeCameraFormat mode{NativePixelFormat::YUYV, QSize(320, 240), 0, 30};
  Pictures pictures;
  ASSERT_TRUE(device->start(mode, 15.0, pictures.frameHandler(), pictures.errorHandler()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.count >= 3; }, kWaitMillis))
      << "pictures sent by the camera: " << CameraDesktop::picturesSent();
  EXPECT_TRUE(device->isRunning());
  EXPECT_EQ(device->currentFormat().size, QSize(320, 240));
  EXPECT_EQ(device->currentFps(), 15.0);
  device->stop();
  EXPECT_FALSE(device->isRunning());

  QMutexLocker lock(&pictures.mutex);
  EXPECT_EQ(pictures.first.pixelFormat, NativePixelFormat::YUYV);
  EXPECT_EQ(pictures.first.size, QSize(320, 240));
  EXPECT_EQ(pictures.first.planeCount, 1);
  EXPECT_GE(pictures.first.bytesPerLine[0], 320 * 2);
  ASSERT_GE(pictures.firstBytes.size(), 320 * 2 * 240);
  // The camera's colour in BT.601 limited range: Y, U, Y, V of the first two pixels.
  const auto* yuyv = reinterpret_cast<const uchar*>(pictures.firstBytes.constData());
  const QColor colour = CameraDesktop::CameraColour;
  const int y = int(16 + 65.481 * colour.redF() + 128.553 * colour.greenF() + 24.966 * colour.blueF());
  const int v = int(128 + 112.0 * colour.redF() - 93.786 * colour.greenF() - 18.214 * colour.blueF());
  EXPECT_NEAR(yuyv[0], y, 2);
  EXPECT_NEAR(yuyv[2], y, 2);
  EXPECT_NEAR(yuyv[3], v, 2);
  EXPECT_EQ(pictures.errors, 0);
}

TEST_F(QtCameraBackendTest, WhatIsNotThereIsRefused) {
  LogCapture log;
  EXPECT_EQ(backend->openDevice(QStringLiteral("no-such-camera")), nullptr);
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("No camera has the id \"no-such-camera\"")))
      << log.messages().join('\n').toStdString();

  const std::unique_ptr<CameraDevice> device = backend->openDevice(cameraId());
  ASSERT_NE(device, nullptr);
  Pictures pictures;
  for (const NativeCameraFormat& mode : {NativeCameraFormat{NativePixelFormat::YUYV, QSize(1280, 720), 0, 30},
                                         NativeCameraFormat{NativePixelFormat::NV12, QSize(320, 240), 0, 30}}) {
    EXPECT_FALSE(device->start(mode, 30.0, pictures.frameHandler(), pictures.errorHandler()));
    EXPECT_FALSE(device->isRunning());
  }
}

}  // namespace qt_camera_backend_test
