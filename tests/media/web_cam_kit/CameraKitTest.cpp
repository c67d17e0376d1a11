// The camera kit over the virtual camera, reached through the same pool as a real one: two
// listeners share one capture at their own sizes and rates, the servant thread's name, the
// choice of native format, and unplugging in the middle of a stream; and over a camera of the
// system through Qt Multimedia.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "media/web_cam_kit/CameraListener.h"
#include "media/web_cam_kit/CameraPool.h"
#include "media/web_cam_kit/impl/Camera.h"
#include "media/web_cam_kit/impl/CameraListenerPool.h"
#include "media/web_cam_kit/impl/CameraServant.h"
#include "platform/camera/VirtualCameraBackend.h"
#include "support/pipewire/CameraDesktop.h"
#include "support/pipewire/PrivatePipeWire.h"

namespace camera_kit_test {

using av_media_kit::FrameRate;
using av_media_kit::VideoFrame;
using av_media_kit::VideoFrameFormat;
using platform_camera::NativeCameraFormat;
using platform_camera::NativePixelFormat;
using platform_camera::VirtualCameraBackend;
using web_cam_kit_impl::CameraFrameFormat;
using web_cam_kit_impl::CameraPoolImpl;

constexpr int kWaitMillis = 20'000;

class Received : public QObject {
 public:
  explicit Received(CameraListener* listener) {
    connect(listener, &CameraListener::videoFrameReady, this, [this](const VideoFrame& frame) { frames.append(frame); });
  }
  QList<VideoFrame> frames;
};

QStringList servantThreadNames() {
  QStringList names;
  for (const QThread* thread : QCoreApplication::instance()->findChildren<QThread*>()) {
    if (thread->objectName().startsWith(QStringLiteral("CameraServantThread")) && thread->isRunning())
      names.append(thread->objectName());
  }
  return names;
}

class CameraKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_shared<VirtualCameraBackend>();
    platform_camera::CameraBackend::setBackend(backend);
  }
  void TearDown() override {
    // Every camera closes once its listeners are gone.
    EXPECT_TRUE(QTest::qWaitFor([] { return CameraPoolImpl::instance()->cameraCount() == 0; }, kWaitMillis));
    EXPECT_TRUE(QTest::qWaitFor([] { return servantThreadNames().isEmpty(); }, kWaitMillis));
    platform_camera::CameraBackend::setBackend(nullptr);
  }

  std::shared_ptr<VirtualCameraBackend> backend;
};

TEST_F(CameraKitTest, TwoListenersShareOneCaptureAtTheirOwnSizesAndRates) {
  backend->plug(QStringLiteral("cam-a"), QStringLiteral("Virtual A"),
                {NativeCameraFormat{NativePixelFormat::NV12, QSize(1280, 720), 5, 30},
                 NativeCameraFormat{NativePixelFormat::NV12, QSize(640, 480), 5, 30}});
  const CameraInfoList cameras = CameraPool::availableCameras();
  ASSERT_EQ(cameras.size(), 2);
  EXPECT_EQ(cameras.first(), CameraInfo::DefaultCameraInfo);

  std::unique_ptr<CameraListener> slow(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(640, 360), FrameRate::createFrom(15.0), true), nullptr));
  std::unique_ptr<CameraListener> fast(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo(QStringLiteral("gone"), QStringLiteral("Virtual A")), QSize(320, 240),
                           FrameRate::createFrom(30.0), false),
      nullptr));
  Received slowFrames(slow.get());
  Received fastFrames(fast.get());
  CameraPool::addCameraListener(slow.get());
  CameraPool::addCameraListener(fast.get());
  CameraPool::addCameraListener(fast.get());  // counted once

  // The camera runs at the widest size and the fastest rate asked for, in its nearest format.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-a")); }, kWaitMillis));
  EXPECT_EQ(backend->runningFormat(QStringLiteral("cam-a")).size, QSize(1280, 720));
  EXPECT_DOUBLE_EQ(backend->runningFps(QStringLiteral("cam-a")), 30.0);
  EXPECT_EQ(CameraPoolImpl::instance()->cameraCount(), 1);

  const QStringList threads = servantThreadNames();
  ASSERT_EQ(threads.size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^CameraServantThread[1-9][0-9]*$")).match(threads.first()).hasMatch())
      << threads.first().toStdString();

  // Two more pictures after the six counted come after anything the servant would send for
  // those, to each listener in its order (the slow one takes one of the two): a listener counted
  // twice would have had its pictures twice before them.
  for (int n = 1; n <= 8; ++n) {
    ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-a"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fastFrames.frames.size() >= n; }, kWaitMillis)) << n;
  }
  const auto sixth = fastFrames.frames.at(5).videoFramePts();
  const auto upToSixth = [sixth](const QList<VideoFrame>& frames) {
    return std::count_if(frames.begin(), frames.end(), [sixth](const VideoFrame& f) { return f.videoFramePts() <= sixth; });
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return upToSixth(slowFrames.frames) < slowFrames.frames.size(); }, kWaitMillis));
  EXPECT_EQ(fastFrames.frames.size(), 8);
  EXPECT_EQ(upToSixth(slowFrames.frames), 3);  // 15 of 30 pictures a second
  for (const VideoFrame& frame : fastFrames.frames) {
    EXPECT_EQ(frame.videoFrameFormat().frameSize(), QSize(320, 240));
    EXPECT_EQ(frame.videoFrameFormat().pixelFormat(), VideoFrameFormat::NV12);
  }
  for (const VideoFrame& frame : slowFrames.frames) EXPECT_EQ(frame.toImage().size(), QSize(640, 360));
  // The virtual camera's picture n has luma n: the third picture is as grey as 3 allows.
  EXPECT_LT(qGray(fastFrames.frames.at(2).toImage().pixel(10, 10)), 16);
  EXPECT_LT(fastFrames.frames.first().videoFramePts(), fastFrames.frames.last().videoFramePts());
}

// The listeners are paced on the pictures' arrival on the monotonic clock, while each picture's
// time stamp keeps the wall clock: a wall clock set back an hour during a capture held every
// listener's pictures back for that hour, and one set ahead let an extra picture through to the
// slow listener.
TEST_F(CameraKitTest, AWallClockSetDuringACaptureNeitherStopsNorHastensTheListeners) {
  struct Case {
    const char* name;
    qint64 wallClockChangeMillis;
  };
  for (const Case& c : {Case{"set ahead an hour", 3'600'000}, Case{"set back an hour", -3'600'000}}) {
    SCOPED_TRACE(c.name);
    backend->plug(QStringLiteral("cam-w"), QStringLiteral("Virtual W"),
                  {NativeCameraFormat{NativePixelFormat::NV12, QSize(640, 480), 5, 30}});
    std::unique_ptr<CameraListener> slow(CameraListener::createFrom(
        CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(320, 240), FrameRate::createFrom(15.0), false),
        nullptr));
    std::unique_ptr<CameraListener> fast(CameraListener::createFrom(
        CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(640, 480), FrameRate::createFrom(30.0), false),
        nullptr));
    Received slowFrames(slow.get());
    Received fastFrames(fast.get());
    CameraPool::addCameraListener(slow.get());
    CameraPool::addCameraListener(fast.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-w")); }, kWaitMillis));
    ASSERT_DOUBLE_EQ(backend->runningFps(QStringLiteral("cam-w")), 30.0);

    // Each picture reaches the slow listener, which was served first, before the fast one.
    for (int n = 1; n <= 8; ++n) {
      if (n == 4) backend->moveWallClock(c.wallClockChangeMillis);
      ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-w"), 1));
      ASSERT_TRUE(QTest::qWaitFor([&] { return fastFrames.frames.size() >= n; }, kWaitMillis)) << n;
    }
    EXPECT_EQ(fastFrames.frames.size(), 8);
    EXPECT_EQ(slowFrames.frames.size(), 4);  // pictures 1, 3, 5 and 7
    // The time stamps follow the wall clock, as a picture's capture time in UTC does.
    EXPECT_EQ(fastFrames.frames.at(3).videoFramePts() - fastFrames.frames.at(2).videoFramePts(),
              c.wallClockChangeMillis + 33);

    slow.reset();
    fast.reset();
    backend->moveWallClock(-c.wallClockChangeMillis);
    backend->unplug(QStringLiteral("cam-w"));
    ASSERT_TRUE(QTest::qWaitFor([] { return CameraPoolImpl::instance()->cameraCount() == 0; }, kWaitMillis));
    ASSERT_TRUE(QTest::qWaitFor([] { return servantThreadNames().isEmpty(); }, kWaitMillis));
  }
}

TEST_F(CameraKitTest, UnpluggingMidStreamEndsCleanlyAndTheNextCameraGetsTheNextThreadNumber) {
  backend->plug(QStringLiteral("cam-b"), QStringLiteral("Virtual B"),
                {NativeCameraFormat{NativePixelFormat::YUYV, QSize(640, 480), 30, 30}});
  auto listener = std::unique_ptr<CameraListener>(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo(), QSize(320, 240), FrameRate::createFrom(30.0), false), nullptr));
  Received received(listener.get());
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-b")); }, kWaitMillis));
  const QString firstThread = servantThreadNames().value(0);
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-b"), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.frames.size() == 1; }, kWaitMillis));
  EXPECT_EQ(received.frames.first().videoFrameFormat().pixelFormat(), VideoFrameFormat::NV12);  // YUYV scaled

  backend->unplug(QStringLiteral("cam-b"));
  EXPECT_FALSE(backend->deliverFrames(QStringLiteral("cam-b"), 1));
  EXPECT_FALSE(backend->isCapturing(QStringLiteral("cam-b")));
  QCoreApplication::processEvents();
  EXPECT_EQ(received.frames.size(), 1);
  EXPECT_EQ(CameraPool::availableCameras().size(), 1);  // the default only
  listener.reset();
  ASSERT_TRUE(QTest::qWaitFor([] { return CameraPoolImpl::instance()->cameraCount() == 0; }, kWaitMillis));
  ASSERT_TRUE(QTest::qWaitFor([] { return servantThreadNames().isEmpty(); }, kWaitMillis));

  // Plugged in again: a new camera, on a thread with the next number.
  backend->plug(QStringLiteral("cam-b"), QStringLiteral("Virtual B"),
                {NativeCameraFormat{NativePixelFormat::YUYV, QSize(640, 480), 30, 30}});
  listener.reset(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(640, 480), FrameRate::createFrom(30.0), false), nullptr));
  Received again(listener.get());
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-b")); }, kWaitMillis));
  const QString secondThread = servantThreadNames().value(0);
  EXPECT_EQ(secondThread.mid(19).toInt(), firstThread.mid(19).toInt() + 1) << secondThread.toStdString();
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-b"), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return again.frames.size() == 1; }, kWaitMillis));
  EXPECT_EQ(again.frames.first().videoFrameFormat().pixelFormat(), VideoFrameFormat::YUYV);  // the captured data
  listener.reset();
}

TEST_F(CameraKitTest, AnUnpluggedCameraIsTriedAgainUntilItIsBackAndItsListenerGetsFramesAgain) {
  const NativeCameraFormat format{NativePixelFormat::YUYV, QSize(640, 480), 30, 30};
  backend->plug(QStringLiteral("cam-r"), QStringLiteral("Virtual R"), {format});
  auto listener = std::unique_ptr<CameraListener>(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(640, 480), FrameRate::createFrom(30.0), false),
      nullptr));
  Received received(listener.get());
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-r")); }, kWaitMillis));
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-r"), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.frames.size() == 1; }, kWaitMillis));
  const QString thread = servantThreadNames().value(0);

  // Gone while capturing: the servant keeps trying, and nothing is opened while it is away.
  backend->unplug(QStringLiteral("cam-r"));
  EXPECT_FALSE(backend->isCapturing(QStringLiteral("cam-r")));
  EXPECT_EQ(backend->startCount(QStringLiteral("cam-r")), 1);

  // Back: the same camera entry, servant and listener capture again in the last format.
  backend->plug(QStringLiteral("cam-r"), QStringLiteral("Virtual R"), {format});
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-r")); }, kWaitMillis));
  EXPECT_EQ(backend->startCount(QStringLiteral("cam-r")), 2);
  EXPECT_EQ(backend->runningFormat(QStringLiteral("cam-r")).size, QSize(640, 480));
  EXPECT_EQ(backend->runningFormat(QStringLiteral("cam-r")).pixelFormat, NativePixelFormat::YUYV);
  EXPECT_EQ(servantThreadNames(), QStringList{thread});
  EXPECT_EQ(CameraPoolImpl::instance()->cameraCount(), 1);
  // The virtual camera's clock starts again with each capture: the new capture's first picture
  // bears the time of the first capture's first one, for which the listener is not due; the next is.
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-r"), 2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.frames.size() == 2; }, kWaitMillis));
  EXPECT_EQ(received.frames.last().videoFrameFormat().pixelFormat(), VideoFrameFormat::YUYV);
  listener.reset();
}

TEST_F(CameraKitTest, ReplacingTheOnlyListenerInOneTurnKeepsTheCaptureAndImagesArePreparedOnce) {
  backend->plug(QStringLiteral("cam-c"), QStringLiteral("Virtual C"),
                {NativeCameraFormat{NativePixelFormat::NV12, QSize(640, 480), 30, 30}});
  const CameraListenerConfig config(CameraInfo::DefaultCameraInfo, QSize(640, 480), FrameRate::createFrom(30.0), true);
  auto listener = std::unique_ptr<CameraListener>(CameraListener::createFrom(config, nullptr));
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-c")); }, kWaitMillis));
  ASSERT_EQ(backend->startCount(QStringLiteral("cam-c")), 1);

  listener.reset(CameraListener::createFrom(config, nullptr));
  Received received(listener.get());
  CameraPool::addCameraListener(listener.get());
  QCoreApplication::processEvents();
  EXPECT_EQ(CameraPoolImpl::instance()->cameraCount(), 1);
  EXPECT_EQ(backend->startCount(QStringLiteral("cam-c")), 1);  // the same capture goes on
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-c"), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.frames.size() == 1; }, kWaitMillis));
  // Made on the servant thread and kept with the picture: no second conversion.
  EXPECT_EQ(received.frames.first().toImage().constBits(), received.frames.first().toImage().constBits());
  listener.reset();
}

TEST_F(CameraKitTest, WithoutACameraAListenerWaitsWithoutFrames) {
  EXPECT_EQ(CameraPool::availableCameras(), CameraInfoList{CameraInfo::DefaultCameraInfo});
  std::unique_ptr<CameraListener> listener(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(400, 400), FrameRate::createFrom(1.0), true), nullptr));
  Received received(listener.get());
  CameraPool::addCameraListener(listener.get());
  QCoreApplication::processEvents();
  EXPECT_TRUE(received.frames.isEmpty());
  EXPECT_EQ(CameraPoolImpl::instance()->cameraCount(), 1);
  listener.reset();
}

// The camera a listener's wish gets, among the pool's list: the stand-in for whichever camera is
// there is no device, so a wish that finds it, by its id under another name (as a choice stored in
// another display language holds it) or by its name under another id, gets the first camera too.
TEST(CameraInfoListTest, TheNearestCameraToAWishIsAlwaysARealOneWhileOneIsThere) {
  const CameraInfo a(QStringLiteral("cam-a"), QStringLiteral("Camera A"));
  const CameraInfo b(QStringLiteral("cam-b"), QStringLiteral("Camera B"));
  const CameraInfoList cameras{CameraInfo::DefaultCameraInfo, a, b};
  const struct {
    CameraInfo wish;
    CameraInfo chosen;
  } table[] = {
      {CameraInfo::DefaultCameraInfo, a},
      {CameraInfo(QStringLiteral("DefaultCameraDevice"), QStringLiteral("Alapértelmezett")), a},
      {CameraInfo(QStringLiteral("DefaultCameraDevice"), QStringLiteral("Camera B")), a},
      {CameraInfo(QStringLiteral("cam-unplugged"), QStringLiteral("Default")), a},
      {CameraInfo(QStringLiteral("cam-b"), QStringLiteral("Renamed")), b},
      {CameraInfo(QStringLiteral("cam-unplugged"), QStringLiteral("Camera B")), b},
      {CameraInfo(QStringLiteral("cam-unplugged"), QStringLiteral("Gone")), a},
      {CameraInfo(), a},
  };
  for (const auto& row : table) {
    EXPECT_EQ(cameras.findNearestSuitableByDesired(row.wish), row.chosen) << row.wish.toString().toStdString();
    // With no camera connected there is nothing to choose, not even the stand-in.
    EXPECT_TRUE(CameraInfoList{CameraInfo::DefaultCameraInfo}.findNearestSuitableByDesired(row.wish).isNull())
        << row.wish.toString().toStdString();
  }
}

// A listener whose wish names the stand-in by its id under a translated name gets the first
// camera's pictures through the pool.
TEST_F(CameraKitTest, AWishForTheStandInUnderAnotherNameGetsTheFirstCamerasPictures) {
  backend->plug(QStringLiteral("cam-first"), QStringLiteral("First"),
                {NativeCameraFormat{NativePixelFormat::NV12, QSize(640, 480), 5, 30}});
  backend->plug(QStringLiteral("cam-second"), QStringLiteral("Second"),
                {NativeCameraFormat{NativePixelFormat::NV12, QSize(640, 480), 5, 30}});
  std::unique_ptr<CameraListener> listener(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo(QStringLiteral("DefaultCameraDevice"), QString::fromUtf8("默认")), QSize(320, 240),
                           FrameRate::createFrom(30.0), false),
      nullptr));
  Received received(listener.get());
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend->isCapturing(QStringLiteral("cam-first")); }, kWaitMillis));
  ASSERT_TRUE(backend->deliverFrames(QStringLiteral("cam-first"), 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.frames.isEmpty(); }, kWaitMillis));
  EXPECT_EQ(received.frames.first().videoFrameFormat().frameSize(), QSize(320, 240));
  EXPECT_FALSE(backend->isCapturing(QStringLiteral("cam-second")));
  listener.reset();
}

// The kit closes a device on its servant thread, possibly after the back end it came from was
// replaced and freed on another thread: the device must not need its back end any more.
TEST_F(CameraKitTest, ADeviceOutlivesTheBackEndItCameFrom) {
  const NativeCameraFormat format{NativePixelFormat::NV12, QSize(64, 48), 5.0, 30.0};
  backend->plug(QStringLiteral("outliving"), QStringLiteral("Outliving"), {format});
  std::unique_ptr<platform_camera::CameraDevice> device = backend->openDevice(QStringLiteral("outliving"));
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(device->start(format, 30.0, [](const platform_camera::NativeCameraFrame&) {}, [](const QString&) {}));
  platform_camera::CameraBackend::setBackend(nullptr);
  backend.reset();
  EXPECT_TRUE(device->isRunning());
  EXPECT_EQ(device->formats().size(), 1);
  device->stop();
  EXPECT_FALSE(device->isRunning());
  EXPECT_EQ(device->currentFps(), 0.0);
  device.reset();
}

// A camera of the system through Qt Multimedia: the camera of a PipeWire desktop of this
// program's own, which Qt finds through GStreamer.
const auto* const kDesktop = ::testing::AddGlobalTestEnvironment(new pipewire_test::CameraDesktop);

TEST(RealCameraTest, TheFirstRealCameraDeliversAPictureOfTheAskedSize) {
  if (!pipewire_test::CameraDesktop::isRunning()) {
    if (pipewire_test::PrivatePipeWire::isRequired()) FAIL() << pipewire_test::CameraDesktop::missingReason.toStdString();
    GTEST_SKIP() << pipewire_test::CameraDesktop::missingReason.toStdString();
  }
  platform_camera::CameraBackend::setBackend(nullptr);
  // GStreamer's device monitor reports the camera a moment after it starts.
  ASSERT_TRUE(QTest::qWaitFor([] { return CameraPool::availableCameras().size() >= 2; }, kWaitMillis));
  EXPECT_EQ(CameraPool::availableCameras().at(1).cameraDeviceName(), pipewire_test::CameraDesktop::CameraDescription);
  std::unique_ptr<CameraListener> listener(CameraListener::createFrom(
      CameraListenerConfig(CameraInfo::DefaultCameraInfo, QSize(320, 240), FrameRate::createFrom(15.0), true), nullptr));
  Received received(listener.get());
  const qint64 monotonicBefore = MonotonicClock::nowMillis();
  const qint64 utcBefore = UtcClock::nowMillis();
  CameraPool::addCameraListener(listener.get());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !received.frames.isEmpty(); }, kWaitMillis));
  // Taken on arrival on both clocks: the capture time and the reading that the pacing uses.
  EXPECT_GE(received.frames.first().monotonicCaptureMillis(), monotonicBefore);
  EXPECT_LE(received.frames.first().monotonicCaptureMillis(), MonotonicClock::nowMillis());
  EXPECT_GE(received.frames.first().videoFramePts(), utcBefore);
  EXPECT_LE(received.frames.first().videoFramePts(), UtcClock::nowMillis());
  const QImage picture = received.frames.first().toImage();
  EXPECT_EQ(picture.size(), QSize(320, 240));
  // The camera shows one colour all over.
  const QColor centre = picture.pixelColor(160, 120);
  const QColor shown = pipewire_test::CameraDesktop::CameraColour;
  EXPECT_NEAR(centre.red(), shown.red(), 12);
  EXPECT_NEAR(centre.green(), shown.green(), 12);
  EXPECT_NEAR(centre.blue(), shown.blue(), 12);
  listener.reset();
  EXPECT_TRUE(QTest::qWaitFor([] { return CameraPoolImpl::instance()->cameraCount() == 0; }, kWaitMillis));
  platform_camera::CameraBackend::setBackend(nullptr);
}

// A servant with a fixed list of native formats, for the choice alone.
class ListedServant : public web_cam_kit_impl::CameraServant {
 public:
  explicit ListedServant(const QList<CameraFrameFormat>& formats) : CameraServant(QString(), nullptr), m_formats(formats) {}
  void create() override {}
  CameraFrameFormat currentFormat() const override { return m_current; }
  QList<CameraFrameFormat> nativeFormats() const override { return m_formats; }
  bool doConfigure(const CameraFrameFormat& format) override {
    m_current = format;
    ++configurations;
    return true;
  }
  int configurations = 0;

 private:
  QList<CameraFrameFormat> m_formats;
  CameraFrameFormat m_current;
};

TEST(CameraServantTest, TheNearestNativeFormatPrefersAspectRatioThenPixelCountThenRate) {
  QList<CameraFrameFormat> formats;
  for (const QSize& size : {QSize(640, 480), QSize(1280, 720), QSize(1920, 1080)})
    for (double fps : {5.0, 15.0, 30.0})
      formats.append(CameraFrameFormat(VideoFrameFormat(VideoFrameFormat::NV12, size), FrameRate::createFrom(fps)));
  ListedServant servant(formats);
  struct Case {
    QSize size;
    double fps;
    QSize chosenSize;
    double chosenFps;
  };
  for (const Case& c : {Case{QSize(1280, 720), 30, QSize(1280, 720), 30}, Case{QSize(1280, 960), 30, QSize(640, 480), 30},
                        Case{QSize(400, 400), 1.0 / 60, QSize(640, 480), 5}, Case{QSize(1600, 900), 20, QSize(1280, 720), 15}}) {
    const CameraFrameFormat chosen = servant.findNearestNativeFormat(
        CameraFrameFormat(VideoFrameFormat(VideoFrameFormat::Invalid, c.size), FrameRate::createFrom(c.fps)));
    EXPECT_EQ(chosen.videoFrameFormat().frameSize(), c.chosenSize) << c.size.width();
    EXPECT_DOUBLE_EQ(chosen.frameRate().framesPerSecond(), c.chosenFps) << c.size.width();
  }
  EXPECT_TRUE(servant.configure(QSize(0, 0), FrameRate()));  // nothing asked, nothing started
  EXPECT_EQ(servant.configurations, 0);
  EXPECT_TRUE(servant.configure(QSize(1280, 720), FrameRate::createFrom(30.0)));
  EXPECT_TRUE(servant.configure(QSize(1280, 720), FrameRate::createFrom(15.0)));  // same size: kept at 30
  EXPECT_EQ(servant.configurations, 1);
  EXPECT_DOUBLE_EQ(servant.currentFormat().frameRate().framesPerSecond(), 30.0);
  EXPECT_TRUE(ListedServant({}).findNearestNativeFormat(formats.first()).isNull());
  EXPECT_FALSE(ListedServant({}).configure(QSize(10, 10), FrameRate()));

  uchar bytes[1279 * 720 * 4] = {};
  uchar* planes[] = {bytes};
  const int sizes[] = {int(sizeof(bytes))};
  const int strides[] = {1279 * 4};
  EXPECT_FALSE(web_cam_kit_impl::CameraFrame::createFrom(
                   CameraFrameFormat(VideoFrameFormat(VideoFrameFormat::RGB32, QSize(1279, 720)), FrameRate()), 1, planes,
                   sizes, strides)
                   .isValid());
}

TEST(VideoFrameFitterTest, ACentreCropToTheTargetAspectThenAScale) {
  QImage image(1280, 720, QImage::Format_RGB32);
  image.fill(qRgb(200, 30, 30));
  for (int y = 0; y < 720; ++y)
    for (int x = 280; x < 1000; ++x) image.setPixel(x, y, qRgb(30, 30, 200));
  const VideoFrame frame(av_media_kit::VideoFrameData::createFrom(image), 42, false, 7);
  const VideoFrame square = web_cam_kit_impl::VideoFrameFitter::fitVideoFrameToResolution(frame, QSize(400, 400));
  ASSERT_FALSE(square.isNull());
  EXPECT_EQ(square.videoFramePts(), 42);
  EXPECT_EQ(square.monotonicCaptureMillis(), 7);
  const QImage fitted = square.toImage();
  EXPECT_EQ(fitted.size(), QSize(400, 400));
  // Only the centre square is left: blue from edge to edge.
  for (int x : {2, 200, 397}) {
    EXPECT_LT(qRed(fitted.pixel(x, 200)), 40) << x;
    EXPECT_GT(qBlue(fitted.pixel(x, 200)), 190) << x;
  }
  EXPECT_EQ(web_cam_kit_impl::VideoFrameFitter::fitVideoFrameToResolution(frame, QSize(1280, 720)).videoFrameData(),
            frame.videoFrameData());
  EXPECT_EQ(web_cam_kit_impl::VideoFrameFitter::fitVideoFrameToResolution(frame, QSize(401, 401))
                .videoFrameFormat()
                .frameSize(),
            QSize(400, 400));
}

}  // namespace camera_kit_test
