// The portal back end as screen sharing uses it: a fake portal on the private bus offers the video
// node of a test source on a private PipeWire daemon, and the back end's grabs and window list
// follow what the user chose there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <optional>
#include <spa/param/video/raw.h>
#include <unistd.h>

#include "FakeScreenCastPortal.h"
#include "core/internationalization/Tr.h"
#include "views/screen_capture/CaptureBackend.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_capture/ScreenCaptureFrameProducer.h"
#include "views/screen_capture/ScreenCaptureTarget.h"
#include "views/screen_capture/impl/ScreenFrameProducerImpl.h"
#include "views/screen_capture/impl/ScreenshotGenerators.h"
#include "support/pipewire/PrivatePipeWire.h"
#include "TestVideoSource.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"
#include "support/PrivateDBus.h"
#include "support/Screenshot.h"

namespace {

using platform_screen_capture_impl::PortalScreenCastBackend;
using platform_screen_capture_impl::PortalScreenCastSession;
using screen_capture_portal_test::FakePortalHost;
using screen_capture_portal_test::FakeScreenCastPortal;
using screen_capture_portal_test::PortalStep;
using pipewire_test::PrivatePipeWire;
using screen_capture_portal_test::TestVideoSource;
using platform_screen_capture::DesktopCaptureEnd;
using screen_capture_impl::ScreenFrameProducerImpl;

constexpr int kBackendWaitMs = 5000;
const QColor kLeftColour(220, 40, 30);
const QColor kRightColour(30, 160, 220);

class PortalScreenCastBackendTest : public ::testing::Test {
 protected:
  std::optional<FakePortalHost> host;
  FakeScreenCastPortal* portal = nullptr;
  PrivatePipeWire daemon;
  std::unique_ptr<TestVideoSource> source;
  quint32 node = 0;
  qint64 now = 0;
  std::unique_ptr<PortalScreenCastBackend> backend;

  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    host.emplace();
    portal = host->fresh();
    // The portal leaves the chosen window unnamed; screen sharing names it.
    screen_capture::captureBackend();
    backend = std::make_unique<PortalScreenCastBackend>(QDBusConnection::sessionBus(), [this] { return now; });
  }
  void TearDown() override {
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
    backend.reset();
    source.reset();
    host.reset();
  }

  // The desktop offers a 64 x 48 pixel picture of a 32 x 24 point source of the given type; some
  // portals leave the size out.
  void offerSource(uint sourceType, bool tellSize = true) {
    QString why;
    if (!daemon.start(&why)) {
      if (PrivatePipeWire::isRequired()) FAIL() << why.toStdString();
      GTEST_SKIP() << why.toStdString();
    }
    offerNewSource(sourceType, tellSize);
  }
  // On the running daemon: a source serves one client stream.
  void offerNewSource(uint sourceType, bool tellSize = true) {
    source = std::make_unique<TestVideoSource>(daemon.connect(), SPA_VIDEO_FORMAT_BGRx, QSize(64, 48), kLeftColour, kRightColour);
    node = source->waitForNodeId(kBackendWaitMs);
    ASSERT_NE(node, 0u);
    QVariantMap properties{{QStringLiteral("source_type"), sourceType}};
    if (tellSize) {
      properties.insert(QStringLiteral("size"), FakeScreenCastPortal::pairValue(32, 24));
    }
    portal->streams = {{node, properties}};
    const int fd = daemon.connect();
    portal->pipeWireRemote = QDBusUnixFileDescriptor(fd);
    ::close(fd);
    ASSERT_TRUE(host->publish(PrivateDBus::address));
  }

  // Grabs as the capturer's ticks would until the first picture is there.
  QImage grabUntilPicture(const QRect& rect) {
    QImage picture;
    QScreen* screen = QGuiApplication::primaryScreen();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!(picture = backend->grabScreen(screen, rect)).isNull(), kBackendWaitMs); }();
    return picture;
  }

  static bool allPixelsAre(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != colour) {
          return false;
        }
      }
    }
    return true;
  }
};

TEST_F(PortalScreenCastBackendTest, AChosenMonitorIsCutToTheAskedRectangleInItsPixels) {
  offerSource(PortalScreenCastSession::MonitorSource);
  QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_TRUE(backend->grabScreen(screen, QRect(0, 0, 32, 24)).isNull());  // the dialog is open
  ASSERT_NE(backend->session(), nullptr);

  const QImage right = grabUntilPicture(QRect(16, 0, 16, 24));
  EXPECT_EQ(right.size(), QSize(32, 48));
  EXPECT_EQ(right.devicePixelRatio(), 2.0);
  EXPECT_TRUE(allPixelsAre(right, kRightColour));

  struct Case {
    const char* name;
    QRect rect;
    QSize pixels;
  };
  const Case cases[] = {
      {"the whole source", QRect(0, 0, 32, 24), QSize(64, 48)},
      {"left half", QRect(0, 0, 16, 24), QSize(32, 48)},
      {"reaching past the source", QRect(24, 12, 100, 100), QSize(16, 24)},
      {"outside the source", QRect(40, 40, 8, 8), QSize(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage picture = backend->grabScreen(screen, c.rect);
    EXPECT_EQ(picture.size(), c.pixels);
  }
  EXPECT_TRUE(allPixelsAre(backend->grabScreen(screen, QRect(0, 0, 16, 24)), kLeftColour));
  // A monitor is no window.
  EXPECT_TRUE(backend->windows().isEmpty());
  EXPECT_TRUE(backend->grabWindow(node).isNull());
  EXPECT_EQ(portal->calls().count("CreateSession"), 1);
}

TEST_F(PortalScreenCastBackendTest, AChosenWindowIsTheOnlyWindowListedAndGrabbed) {
  offerSource(PortalScreenCastSession::WindowSource);
  EXPECT_TRUE(backend->windows().isEmpty());  // nothing chosen yet: no dialog for a list
  EXPECT_EQ(backend->session(), nullptr);
  grabUntilPicture(QRect(0, 0, 32, 24));

  const QList<platform_screen_capture::WindowDescription> windows = backend->windows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows.constFirst().id, node);
  EXPECT_EQ(windows.constFirst().bounds, QRect(0, 0, 32, 24));
  EXPECT_EQ(windows.constFirst().title, QStringLiteral("Window chosen on the desktop"));
  // The portal names no window: the client does, in the display language.
  Tr::setDisplayLanguage(Tr::German);
  EXPECT_EQ(backend->window(node)->title, QStringLiteral("Auf dem Desktop gewähltes Fenster"));
  Tr::setDisplayLanguage(Tr::English);
  EXPECT_TRUE(backend->window(node).has_value());
  EXPECT_FALSE(backend->window(node + 1).has_value());

  const QImage picture = backend->grabWindow(node);
  EXPECT_EQ(picture.size(), QSize(64, 48));
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture.pixelColor(0, 0), kLeftColour);
  EXPECT_EQ(picture.pixelColor(63, 0), kRightColour);
  EXPECT_TRUE(backend->grabWindow(node + 1).isNull());

  // The user stops sharing in the desktop: the window is gone, and the capture still polling
  // does not bring the dialog back.
  QSignalSpy changes(backend->session(), &PortalScreenCastSession::stateChanged);
  portal->closeSessionFromDesktop();
  ASSERT_TRUE(changes.wait(kBackendWaitMs));
  EXPECT_TRUE(backend->windows().isEmpty());
  EXPECT_TRUE(backend->grabWindow(node).isNull());
  PortalScreenCastSession* ended = backend->session();
  now += 50;
  EXPECT_TRUE(backend->grabScreen(QGuiApplication::primaryScreen(), QRect(0, 0, 32, 24)).isNull());
  EXPECT_EQ(backend->session(), ended);
}

TEST_F(PortalScreenCastBackendTest, AWindowOfUntoldSizeIsMeasuredByItsPicturesAtTheScreensScale) {
  offerSource(PortalScreenCastSession::WindowSource, false);
  grabUntilPicture(QRect(0, 0, 10, 10));
  const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
  const QList<platform_screen_capture::WindowDescription> windows = backend->windows();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_EQ(windows.constFirst().bounds, QRect(0, 0, int(std::ceil(64 / dpr)), int(std::ceil(48 / dpr))));
  const QImage picture = backend->grabWindow(node);
  EXPECT_EQ(picture.size(), QSize(64, 48));
  EXPECT_EQ(picture.devicePixelRatio(), dpr);
}

TEST_F(PortalScreenCastBackendTest, SharingAScreenOnWaylandProducesFramesOfTheChosenSource) {
  offerSource(PortalScreenCastSession::MonitorSource);
  std::shared_ptr<PortalScreenCastBackend> shared(std::move(backend));
  platform_screen_capture::ScreenCaptureBackend::setBackend(shared);
  QScreen* screen = QGuiApplication::primaryScreen();
  std::unique_ptr<ScreenCaptureFrameProducer> producer(ScreenCaptureFrameProducer::createImpl(nullptr));
  QSignalSpy frames(producer.get(), &ScreenCaptureFrameProducer::screenCaptureFrameReady);
  producer->setScreenCaptureTarget(ScreenCaptureTarget(screen));
  producer->start();
  // No frames while the dialog is open; the first one carries the chosen monitor's picture.
  ASSERT_TRUE(frames.wait(kBackendWaitMs));
  const auto frame = frames.constFirst().at(0).value<ScreenCaptureFrame>();
  EXPECT_EQ(frame.frameNumber, 1u);
  EXPECT_EQ(frame.rect, screen->geometry());
  const QImage& picture = frame.image;
  ASSERT_GE(picture.width(), 64);
  ASSERT_GE(picture.height(), 48);
  EXPECT_EQ(picture.pixelColor(0, 0), kLeftColour);
  EXPECT_EQ(picture.pixelColor(63, 47), kRightColour);
  if (picture.width() > 64) {
    EXPECT_EQ(picture.pixelColor(64, 0), QColor(Qt::black));  // the rest of the screen is not cast
  }
  writeScreenshot(picture, "portal_screen_cast_frame");
  producer.reset();
}

TEST_F(PortalScreenCastBackendTest, AfterACancelOnlyANewCaptureAsksAgain) {
  portal->steps.insert("Start", {PortalStep::Answer, 1});
  ASSERT_TRUE(host->publish(PrivateDBus::address));
  QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_TRUE(backend->grabScreen(screen, QRect(0, 0, 10, 10)).isNull());
  PortalScreenCastSession* first = backend->session();
  ASSERT_NE(first, nullptr);
  QTRY_VERIFY_WITH_TIMEOUT(first->isEnded(), kBackendWaitMs);
  EXPECT_EQ(first->state(), PortalScreenCastSession::State::Cancelled);

  // The same capture keeps ticking every 50 ms, for longer than the pause that marks a new one.
  for (int tick = 0; tick < 40; ++tick) {
    now += 50;
    EXPECT_TRUE(backend->grabScreen(screen, QRect(0, 0, 10, 10)).isNull());
  }
  EXPECT_EQ(backend->session(), first);
  EXPECT_EQ(portal->calls().count("CreateSession"), 1);

  // Sharing starts again after a pause: the desktop asks the user again.
  now += PortalScreenCastBackend::NewCaptureGapMs;
  backend->grabScreen(screen, QRect(0, 0, 10, 10));
  EXPECT_NE(backend->session(), first);
  QTRY_COMPARE_WITH_TIMEOUT(portal->calls().count("CreateSession"), 2, kBackendWaitMs);
}

// A capture gets no pictures while the user chooses in the desktop's dialog, and none ever once the
// desktop said no or ended the cast: then it stops, and says which of the two it was.
TEST_F(PortalScreenCastBackendTest, ACaptureThatTheDesktopRefusesOrEndsStopsAndSaysWhy) {
  QString why;
  if (!daemon.start(&why)) {
    if (PrivatePipeWire::isRequired()) FAIL() << why.toStdString();
    GTEST_SKIP() << why.toStdString();
  }
  enum class Kind { Screen, Rectangle, Window };
  using Stop = ScreenCaptureFrameProducer::DesktopStop;
  struct Case {
    const char* name;
    QString refusingMethod;  // empty: the cast streams until the desktop closes it
    PortalStep step;
    Kind kind;
    Stop expected;
    DesktopCaptureEnd end;
  };
  const Case cases[] = {
      {"the dialog cancelled, a screen", "Start", {PortalStep::Answer, 1}, Kind::Screen, Stop::RefusedByDesktop,
       DesktopCaptureEnd::Refused},
      {"the dialog failing, a rectangle", "Start", {PortalStep::Answer, 2}, Kind::Rectangle, Stop::RefusedByDesktop,
       DesktopCaptureEnd::Refused},
      {"the sources refused, a screen", "SelectSources", {PortalStep::Answer, 2}, Kind::Screen, Stop::RefusedByDesktop,
       DesktopCaptureEnd::Refused},
      {"the session refused, a rectangle", "CreateSession", {PortalStep::ErrorReply, 0}, Kind::Rectangle,
       Stop::RefusedByDesktop, DesktopCaptureEnd::Refused},
      {"the cast ended, a screen", {}, {}, Kind::Screen, Stop::EndedByDesktop, DesktopCaptureEnd::Ended},
      {"the cast ended, a rectangle", {}, {}, Kind::Rectangle, Stop::EndedByDesktop, DesktopCaptureEnd::Ended},
      {"the cast ended, a window", {}, {}, Kind::Window, Stop::EndedByDesktop, DesktopCaptureEnd::Ended},
      // Last: without the daemon the pictures' stream ends while the portal's session stays open.
      {"the stream gone, a window", {}, {}, Kind::Window, Stop::EndedByDesktop, DesktopCaptureEnd::Ended},
  };
  QScreen* screen = QGuiApplication::primaryScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    portal = host->fresh();
    if (!c.refusingMethod.isEmpty()) portal->steps.insert(c.refusingMethod, c.step);
    offerNewSource(c.kind == Kind::Window ? PortalScreenCastSession::WindowSource
                                          : PortalScreenCastSession::MonitorSource);
    if (HasFatalFailure()) return;
    auto shared = std::make_shared<PortalScreenCastBackend>(QDBusConnection::sessionBus(), [this] { return now; });
    platform_screen_capture::ScreenCaptureBackend::setBackend(shared);

    ScreenCaptureTarget target(screen);
    if (c.kind == Kind::Rectangle) target = ScreenCaptureTarget(QRect(4, 2, 20, 16));
    if (c.kind == Kind::Window) {
      // Only a window that the user chose in the desktop's dialog can be shared.
      [&] { QTRY_VERIFY_WITH_TIMEOUT(!shared->grabScreen(screen, QRect(0, 0, 8, 8)).isNull(), kBackendWaitMs); }();
      target = ScreenCaptureTarget(quint64(node));
      ASSERT_TRUE(target.isValid());
    }
    ScreenFrameProducerImpl producer(nullptr);
    QStringList heard;
    QObject::connect(&producer, &ScreenCaptureFrameProducer::stoppedByDesktop,
                     [&](Stop reason) { heard.append(reason == Stop::EndedByDesktop ? "ended" : "refused"); });
    QObject::connect(&producer, &ScreenCaptureFrameProducer::stateChanged,
                     [&](ScreenCaptureFrameProducer::State state) {
                       if (state == ScreenCaptureFrameProducer::Stopped) heard.append("stopped");
                     });
    int pictures = 0;  // a rectangle's frames come without a picture while the dialog is open
    QObject::connect(&producer, &ScreenCaptureFrameProducer::screenCaptureFrameReady,
                     [&](const ScreenCaptureFrame& frame) { pictures += frame.image.isNull() ? 0 : 1; });
    producer.setScreenCaptureTarget(target);
    producer.start();
    ASSERT_TRUE(producer.isRunning());
    if (c.refusingMethod.isEmpty()) {
      [&] { QTRY_VERIFY_WITH_TIMEOUT(pictures > 0, kBackendWaitMs); }();
      EXPECT_EQ(shared->desktopCaptureEnd(), DesktopCaptureEnd::None);
      if (&c == &cases[std::size(cases) - 1]) {
        daemon.stop();
      } else {
        portal->closeSessionFromDesktop();
      }
    }
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), kBackendWaitMs); }();
    EXPECT_EQ(heard, QStringList({c.expected == Stop::EndedByDesktop ? "ended" : "refused", "stopped"}));
    EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
    EXPECT_EQ(shared->desktopCaptureEnd(), c.end);
    // Stopped, it asks no more: no second dialog.
    EXPECT_EQ(portal->calls().count("CreateSession"), 1);
    platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr);
  }
}

// While the user is still choosing, the capture waits however long it takes; a new capture after
// a refusal asks the desktop again and is not refused by the old answer.
TEST_F(PortalScreenCastBackendTest, ACaptureWaitsForTheDialogAndANewOneIsNotHeldToAnOldRefusal) {
  portal->steps.insert("Start", {PortalStep::Silent, 0});
  ASSERT_TRUE(host->publish(PrivateDBus::address));
  std::shared_ptr<PortalScreenCastBackend> shared(std::move(backend));
  platform_screen_capture::ScreenCaptureBackend::setBackend(shared);
  ScreenFrameProducerImpl producer(nullptr);
  QSignalSpy stops(&producer, &ScreenCaptureFrameProducer::stoppedByDesktop);
  producer.setScreenCaptureTarget(ScreenCaptureTarget(QGuiApplication::primaryScreen()));
  producer.start();
  auto* capturer = qobject_cast<screen_capture_impl::MultimediaScreenCapturer*>(producer.generator());
  ASSERT_NE(capturer, nullptr);
  const auto tick = [&] {
    now += screen_capture_impl::MultimediaScreenCapturer::FrameIntervalMs;
    capturer->emitNextScreenshot();
  };
  tick();
  QTRY_VERIFY_WITH_TIMEOUT(portal->calls().contains("Start"), kBackendWaitMs);
  for (int i = 0; i < 100; ++i) tick();
  EXPECT_EQ(stops.count(), 0);
  EXPECT_TRUE(producer.isRunning());
  EXPECT_EQ(shared->desktopCaptureEnd(), DesktopCaptureEnd::None);

  // The user cancels: the next tick stops the capture.
  QSignalSpy sessionChanges(shared->session(), &PortalScreenCastSession::stateChanged);
  portal->answerLastRequest(1, {});
  ASSERT_TRUE(sessionChanges.wait(kBackendWaitMs));
  tick();
  ASSERT_EQ(stops.count(), 1);
  EXPECT_FALSE(producer.isRunning());

  // Sharing starts again later: a new dialog, and no stop while it is open.
  now += PortalScreenCastBackend::NewCaptureGapMs;
  producer.start();
  tick();
  EXPECT_EQ(shared->desktopCaptureEnd(), DesktopCaptureEnd::None);
  QTRY_COMPARE_WITH_TIMEOUT(portal->calls().count("Start"), 2, kBackendWaitMs);
  tick();
  EXPECT_EQ(stops.count(), 1);
  EXPECT_TRUE(producer.isRunning());
  producer.stop();
}

}  // namespace
