// Capture targets and the frame producer on the virtual desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include "LogCapture.h"
#include "Screenshot.h"
#include "platform/screen_capture/VirtualScreenCaptureBackend.h"
#include "views/screen_capture/ScreenCaptureFrameProducer.h"
#include "views/screen_capture/impl/CaptureTargetInfo.h"
#include "views/screen_capture/impl/ScreenFrameProducerImpl.h"
#include "views/screen_capture/impl/ScreenshotGenerators.h"

namespace screen_capture_test {

using platform_screen_capture::VirtualScreenCaptureBackend;
using platform_screen_capture::WindowDescription;
using screen_capture_impl::CaptureTargetInfo;
using screen_capture_impl::ScreenFrameProducerImpl;

// A screen pointer that is not among the application's screens, as after unplugging.
QScreen* unpluggedScreen() {
  // The value is only a distinct non-null address with no QScreen behind it, so code under test
  // may compare it with the application's screens but must not dereference it.
  return reinterpret_cast<QScreen*>(quintptr(0x10));
}

// Each test gets a fresh virtual backend installed as the global one, so the windows it opens
// belong to that test. Frames are driven by tick() instead of by waiting for a timer, which makes
// their number exact.
class ScreenCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_shared<VirtualScreenCaptureBackend>();
    // Installed before the test body runs, so targets and producers made there ask this backend.
    // The fixture keeps its own reference to move windows and change the picture while capture
    // code is using it.
    platform_screen_capture::ScreenCaptureBackend::setBackend(backend);
    screen = QGuiApplication::primaryScreen();
    // A fatal failure in SetUp() makes gtest skip the test body, so the tests use screen without a
    // null check. TearDown() still runs.
    ASSERT_NE(screen, nullptr);
  }
  void TearDown() override { platform_screen_capture::ScreenCaptureBackend::setBackend(nullptr); }

  void openWindow(quint64 id, const QRect& bounds, const QString& applicationId = "org.example.editor",
                  const QString& title = "Notes", const QString& owner = "Editor") {
    // The order changes here: the helper takes the application id first, while the description
    // wants title, owner, application id and then bounds. The fixed colour is read back by the
    // window capture test.
    backend->openWindow(WindowDescription{id, title, owner, applicationId, bounds}, QColor(200, 30, 30));
  }

  // One timer tick of the producer's current generator.
  static void tick(ScreenFrameProducerImpl& producer) {
    // The generator is fetched anew on each tick because a change of target may have replaced it.
    // Without a generator both casts give null and the tick does nothing.
    if (auto* capturer = qobject_cast<screen_capture_impl::MultimediaScreenCapturer*>(producer.generator())) {
      capturer->emitNextScreenshot();
    } else if (auto* grabber = qobject_cast<screen_capture_impl::ScreenGrabber*>(producer.generator())) {
      grabber->makeScreenshot();
    }
  }

  std::shared_ptr<VirtualScreenCaptureBackend> backend;
  QScreen* screen = nullptr;
};

// The constructor argument decides the kind. Accessors of another kind answer with a neutral value
// (0, a null pointer or a null rectangle), so they can be called without looking at type() first.
TEST_F(ScreenCaptureTest, TargetKindsAnswerOnlyForTheirOwnPayload) {
  const ScreenCaptureTarget null;
  const ScreenCaptureTarget window(quint64(42));
  const ScreenCaptureTarget onScreen(screen);
  const ScreenCaptureTarget rect(screen->geometry());

  EXPECT_EQ(null.type(), ScreenCaptureTarget::Null);
  EXPECT_FALSE(null.isValid());
  EXPECT_TRUE(null.description().isEmpty());
  EXPECT_TRUE(null.currentScreenGeometry().isNull());
  EXPECT_EQ(null, ScreenCaptureTarget());

  EXPECT_EQ(window.windowId(), 42u);
  EXPECT_EQ(window.screen(), nullptr);
  EXPECT_TRUE(window.screenSubRect().isNull());
  EXPECT_EQ(onScreen.windowId(), 0u);
  EXPECT_EQ(onScreen.screen(), screen);
  EXPECT_EQ(rect.screenSubRect(), screen->geometry());
  // The same area as a screen and as a rectangle are different targets.
  EXPECT_NE(onScreen, rect);
  EXPECT_NE(window, ScreenCaptureTarget(quint64(43)));
  EXPECT_EQ(rect, ScreenCaptureTarget(screen->geometry()));
}

// Validity and description are separate answers: a rectangle of width 0 is invalid yet still
// described by its numbers, while an unknown window and an unplugged screen give an empty text.
TEST_F(ScreenCaptureTest, ValidityAndDescriptionFollowTheDesktop) {
  struct Case {
    const char* name;
    ScreenCaptureTarget target;
    bool valid;
    QString description;
  };
  openWindow(7, QRect(10, 20, 300, 200));
  // The text is the title followed by the owner in brackets. An empty title leaves the space
  // before the bracket, " (Viewer)", and an empty owner drops the brackets altogether, "Shell".
  openWindow(8, QRect(10, 20, 300, 200), "org.example.viewer", "", "Viewer");
  openWindow(9, QRect(10, 20, 300, 200), "org.example.term", "Shell", "");
  const Case cases[] = {
      {"window", ScreenCaptureTarget(quint64(7)), true, "Notes (Editor)"},
      {"untitled window", ScreenCaptureTarget(quint64(8)), true, " (Viewer)"},
      {"window without owner name", ScreenCaptureTarget(quint64(9)), true, "Shell"},
      {"unknown window", ScreenCaptureTarget(quint64(99)), false, ""},
      {"screen", ScreenCaptureTarget(screen), true, screen->name()},
      {"unplugged screen", ScreenCaptureTarget(unpluggedScreen()), false, ""},
      {"1x1 rectangle", ScreenCaptureTarget(QRect(5, 6, 1, 1)), true, "[x=5, y=6, w=1, h=1]"},
      {"empty rectangle", ScreenCaptureTarget(QRect(5, 6, 0, 4)), false, "[x=5, y=6, w=0, h=4]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.target.isValid(), c.valid);
    EXPECT_EQ(c.target.description(), c.description);
  }
  EXPECT_TRUE(ScreenCaptureTarget(unpluggedScreen()).currentScreenGeometry().isNull());

  // Starts after the table has run, so a message caused by the lookups of unknown window 99 cannot
  // satisfy the check at the end.
  LogCapture log;
  backend->closeWindow(7);
  // Built after the window has closed: a target holds just the id and needs no live window to be
  // constructed. Each question below then has to find out that window 7 is gone.
  const ScreenCaptureTarget closed(quint64(7));
  EXPECT_FALSE(closed.isValid());
  EXPECT_TRUE(closed.description().isEmpty());
  EXPECT_FALSE(CaptureTargetInfo::fromCaptureTarget(closed).isValid());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Failed to fetch window infos with window ids array"));
}

// The five windows differ only in id and application id, so the application id alone decides who
// is listed. Windows 2 and 4 are dropped for belonging to desktop components and window 3 for
// having an empty id, which leaves 5 and 1.
TEST_F(ScreenCaptureTest, CapturableTargetsListScreensThenApplicationWindows) {
  openWindow(1, QRect(0, 0, 50, 50), "org.example.editor");
  openWindow(2, QRect(0, 0, 50, 50), "com.apple.dock");
  openWindow(3, QRect(0, 0, 50, 50), "");
  openWindow(4, QRect(0, 0, 50, 50), "com.apple.Spotlight");
  openWindow(5, QRect(0, 0, 50, 50), "org.example.mail");

  QList<ScreenCaptureTarget> expected;
  // Taken from the application's own list, so the expectation holds for whatever number of screens
  // the platform plugin provides.
  for (QScreen* each : QGuiApplication::screens()) {
    expected.append(ScreenCaptureTarget(each));
  }
  // Front to back: the window opened last is listed first.
  expected.append(ScreenCaptureTarget(quint64(5)));
  expected.append(ScreenCaptureTarget(quint64(1)));
  EXPECT_EQ(ScreenCaptureTarget::capturableTargets(), expected);
}

TEST_F(ScreenCaptureTest, TargetInfoOfEachKind) {
  const CaptureTargetInfo image = CaptureTargetInfo::fromImage([] {
    QImage picture(301, 201, QImage::Format_RGB32);
    picture.setDevicePixelRatio(2.0);
    return picture;
  }());
  // The frame is the pixel size divided by the device pixel ratio: 301 / 2 = 150.5 and 201 / 2 =
  // 100.5, which come out as 151 and 101. Cutting the halves off would lose the last row and
  // column.
  EXPECT_EQ(image.frameGeometry, QRect(0, 0, 151, 101));
  EXPECT_EQ(image.dpi, 72);

  openWindow(7, QRect(10, 20, 300, 200));
  const CaptureTargetInfo window = CaptureTargetInfo::fromCaptureTarget(ScreenCaptureTarget(quint64(7)));
  EXPECT_EQ(window.frameGeometry, QRect(10, 20, 300, 200));
  // Windows and images report 72 whatever the screen says, unlike screens and rectangles, which
  // take the logical dpi of a screen.
  EXPECT_EQ(window.dpi, 72);
  EXPECT_TRUE(window.isValid());

  // A rectangle on no screen takes the primary screen's dpi and ratio.
  const CaptureTargetInfo offDesktop = CaptureTargetInfo::fromCaptureTarget(ScreenCaptureTarget(QRect(-5000, -5000, 10, 10)));
  EXPECT_EQ(offDesktop.dpi, int(screen->logicalDotsPerInchY()));
  EXPECT_EQ(offDesktop.dpr, screen->devicePixelRatio());

  EXPECT_FALSE(CaptureTargetInfo::fromScreen(unpluggedScreen()).isValid());
  QString text;
  // QDebug puts a space after what it streams by default, hence the trimming before the compare.
  // It also appends to the string, so the text is cleared before the second use.
  QDebug(&text) << CaptureTargetInfo();
  EXPECT_EQ(text.trimmed(), "CapturedWindowInfo(invalid)");
  text.clear();
  QDebug(&text) << ScreenCaptureTarget(QRect(1, 2, 3, 4));
  EXPECT_EQ(text.trimmed(), "ScreenCaptureTarget[type=ScreenSubRect, rect=[x=1, y=2, w=3, h=4]]");
}

TEST_F(ScreenCaptureTest, ScreenFramesAreNumberedAndCarryTheMovingPicture) {
  ScreenFrameProducerImpl producer(nullptr);
  QSignalSpy frames(&producer, &ScreenCaptureFrameProducer::screenCaptureFrameReady);
  QSignalSpy states(&producer, &ScreenCaptureFrameProducer::stateChanged);
  producer.setScreenCaptureTarget(ScreenCaptureTarget(screen));
  EXPECT_EQ(producer.currentCaptureTargetType(), ScreenCaptureFrameProducer::ScreenOrWindow);
  EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
  tick(producer);
  EXPECT_EQ(frames.count(), 0);  // not started

  producer.start();
  EXPECT_TRUE(producer.isRunning());
  // Exactly one change: start() announces Running, while setting the target before it was silent
  // because the producer stayed Stopped.
  ASSERT_EQ(states.count(), 1);
  for (int step = 0; step < 3; ++step) {
    // The step is set before the tick, so frame i shows the marker at position i. The spy keeps a
    // copy of each frame, which lets the loop below check all three afterwards.
    backend->setStep(step);
    tick(producer);
  }
  ASSERT_EQ(frames.count(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto frame = frames.at(i).at(0).value<ScreenCaptureFrame>();
    EXPECT_EQ(frame.frameNumber, quint32(i + 1));
    EXPECT_EQ(frame.rect, screen->geometry());
    EXPECT_EQ(frame.dpi, int(screen->logicalDotsPerInchY()));
    // The marker is given in desktop coordinates. Subtracting the screen's origin makes it
    // relative to the image, and the ratio turns it into pixels: with ratio 2, a point 10 right
    // and 10 down is read at pixel (20, 20).
    const QPoint marker = VirtualScreenCaptureBackend::markerRect(i).center() - screen->geometry().topLeft();
    EXPECT_EQ(QColor(frame.image.pixel(marker * frame.image.devicePixelRatio())), VirtualScreenCaptureBackend::markerColour());
  }
  writeScreenshot(frames.last().at(0).value<ScreenCaptureFrame>().image, "screen_capture_virtual_desktop");

  // Pausing keeps the numbering; stopping starts it again at 1.
  producer.pause();
  tick(producer);
  EXPECT_EQ(frames.count(), 3);
  producer.start();
  tick(producer);
  // The tick ignored during the pause uses up no number: three frames came before it, so this one
  // is 4 and not 5.
  EXPECT_EQ(frames.last().at(0).value<ScreenCaptureFrame>().frameNumber, 4u);
  producer.stop();
  producer.start();
  tick(producer);
  EXPECT_EQ(frames.last().at(0).value<ScreenCaptureFrame>().frameNumber, 1u);
}

TEST_F(ScreenCaptureTest, TargetChangesKeepOrReplaceTheGenerator) {
  ScreenFrameProducerImpl producer(nullptr);
  QSignalSpy frames(&producer, &ScreenCaptureFrameProducer::screenCaptureFrameReady);
  QSignalSpy states(&producer, &ScreenCaptureFrameProducer::stateChanged);
  producer.setScreenCaptureTarget(ScreenCaptureTarget(QRect(0, 0, 100, 80)));
  EXPECT_EQ(producer.currentCaptureTargetType(), ScreenCaptureFrameProducer::ScreenRect);
  producer.start();
  tick(producer);

  // Another rectangle moves the running grab: no state change, the numbers go on.
  auto* generator = producer.generator();
  producer.setScreenCaptureTarget(ScreenCaptureTarget(QRect(20, 10, 60, 40)));
  // Comparing the pointer shows that the grabber was reused. A new one would have to be started
  // again and would announce a stop on the way.
  EXPECT_EQ(producer.generator(), generator);
  EXPECT_EQ(states.count(), 1);
  tick(producer);
  const auto moved = frames.last().at(0).value<ScreenCaptureFrame>();
  EXPECT_EQ(moved.frameNumber, 2u);
  EXPECT_EQ(moved.rect, QRect(20, 10, 60, 40));

  // The same target again changes nothing.
  producer.setScreenCaptureTarget(ScreenCaptureTarget(QRect(20, 10, 60, 40)));
  EXPECT_EQ(producer.generator(), generator);

  // A screen replaces the grabber, which is announced stopped.
  producer.setScreenCaptureTarget(ScreenCaptureTarget(screen));
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(states.last().at(0).value<ScreenCaptureFrameProducer::State>(), ScreenCaptureFrameProducer::Stopped);
  // The new generator is not started on its own, even though the old one was running. The caller
  // has to call start() again, as the next line does.
  EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
  producer.start();
  tick(producer);
  // The numbering belongs to the producer and not to the generator: 1 and 2 came from the grabber,
  // so the first screen frame is 3. An explicit stop() would have set it back to 1.
  EXPECT_EQ(frames.last().at(0).value<ScreenCaptureFrame>().frameNumber, 3u);

  // No target: stopped once, and starting asks for a target.
  producer.setScreenCaptureTarget(ScreenCaptureTarget());
  // The four changes are Running for the rectangle, Stopped when the screen replaced it, Running
  // for the screen and Stopped now.
  EXPECT_EQ(states.count(), 4);
  EXPECT_EQ(producer.currentCaptureTargetType(), ScreenCaptureFrameProducer::None);
  LogCapture log;
  producer.start();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "ScreenFrameProducer is not configured"));
}

TEST_F(ScreenCaptureTest, WindowCaptureFollowsTheWindowAndStopsWhenItCloses) {
  openWindow(7, QRect(10, 20, 120, 90));
  ScreenFrameProducerImpl producer(nullptr);
  QSignalSpy frames(&producer, &ScreenCaptureFrameProducer::screenCaptureFrameReady);
  QSignalSpy states(&producer, &ScreenCaptureFrameProducer::stateChanged);
  producer.setScreenCaptureTarget(ScreenCaptureTarget(quint64(7)));
  producer.start();
  tick(producer);
  ASSERT_EQ(frames.count(), 1);
  auto frame = frames.last().at(0).value<ScreenCaptureFrame>();
  EXPECT_EQ(frame.rect, QRect(10, 20, 120, 90));
  EXPECT_EQ(frame.dpi, 72);
  // (60, 45) is the middle of the 120 x 90 window, which openWindow() filled with this colour.
  EXPECT_EQ(QColor(frame.image.pixel(60, 45)), QColor(200, 30, 30));

  backend->moveWindow(7, QRect(40, 30, 60, 50));
  tick(producer);
  // The target names only the window id, so its bounds are looked up again for each frame and a
  // move needs no new call to setScreenCaptureTarget().
  EXPECT_EQ(frames.last().at(0).value<ScreenCaptureFrame>().rect, QRect(40, 30, 60, 50));

  LogCapture log;
  backend->closeWindow(7);
  tick(producer);
  // The tick after the close delivers no frame, so the count stays at the two taken before and
  // after the move. The failure shows as a stop and an error in the log.
  EXPECT_EQ(frames.count(), 2);
  EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
  EXPECT_EQ(states.last().at(0).value<ScreenCaptureFrameProducer::State>(), ScreenCaptureFrameProducer::Stopped);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Error: 5 (Window is not valid anymore)"));

  // Starting a capture of a window that has gone fails the same way.
  log.clear();
  // The producer still has its target after the failure, so start() tries the same window again.
  // The log was cleared first so that the earlier error cannot pass for this one.
  producer.start();
  EXPECT_FALSE(producer.isRunning());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Error: 5 (Window is not valid anymore)"));
}

// The stop is announced while the generator is still reporting its error, and the listener
// replaces that very generator from inside the signal. The old one must therefore outlive the call
// it is in and be deleted later, or control would return into a destroyed object.
TEST_F(ScreenCaptureTest, AListenerOfTheStopMayReplaceTheTargetOfAScreenOrWindowThatWent) {
  openWindow(7, QRect(10, 20, 120, 90));
  struct Case {
    const char* name;
    ScreenCaptureTarget target;
    // Returns whatever must stay alive for the target to remain gone. The unplugged screen is back
    // once its object is destroyed, whereas a closed window needs no holder, so that case returns
    // an empty pointer.
    std::function<std::shared_ptr<void>()> takeAway;
  };
  const Case cases[] = {
      {"screen unplugged", ScreenCaptureTarget(screen),
       [&] { return std::make_shared<screen_capture_impl::UnpluggedScreenForTesting>(screen); }},
      {"window closed", ScreenCaptureTarget(quint64(7)), [&] {
         backend->closeWindow(7);
         return std::shared_ptr<void>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenFrameProducerImpl producer(nullptr);
    producer.setScreenCaptureTarget(c.target);
    producer.start();
    ASSERT_TRUE(producer.isRunning());
    QPointer<QObject> gone = producer.generator();
    // As the sharing control does: sharing off, the frame's rectangle becomes the target.
    const QRect frameRect(0, 0, 100, 80);
    // Sender and context live in the same thread, so the lambda runs directly inside the emit and
    // the target changes before tick() returns.
    QObject::connect(&producer, &ScreenCaptureFrameProducer::stateChanged, &producer,
                     [&](ScreenCaptureFrameProducer::State state) {
                       if (state == ScreenCaptureFrameProducer::Stopped) {
                         producer.setScreenCaptureTarget(ScreenCaptureTarget(frameRect));
                       }
                     });
    LogCapture log;
    // Held to the end of the round, so the screen is still missing while the rectangle that
    // replaced it is captured below.
    const auto takenAway = c.takeAway();
    tick(producer);
    EXPECT_EQ(producer.currentCaptureTargetType(), ScreenCaptureFrameProducer::ScreenRect);
    EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
    // No event loop runs here, so pending deleteLater() calls have to be carried out by hand. The
    // QPointer then turns null if the old generator was really deleted and not leaked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    QSignalSpy frames(&producer, &ScreenCaptureFrameProducer::screenCaptureFrameReady);
    producer.start();
    tick(producer);
    ASSERT_EQ(frames.count(), 1);
    EXPECT_EQ(frames.last().at(0).value<ScreenCaptureFrame>().rect, frameRect);
  }
}

TEST_F(ScreenCaptureTest, RectangleGrabsArePaddedWithBlackOffTheDesktopAndFailWhenInvalid) {
  const QRect desktop = screen->geometry();
  // QRect::right() is left + width - 1, so the grab starts ten columns before the edge. On a
  // desktop 800 wide it covers 790 to 799 on the screen and 800 to 809 off it, which puts x = 2 on
  // the background and x = 15 in the padding.
  const QRect straddling(desktop.right() - 9, desktop.top(), 20, 10);
  const auto half = screen_capture_impl::ScreenshotMaker::makeScreenshot(straddling);
  ASSERT_FALSE(half.image.isNull());
  EXPECT_EQ(half.image.format(), QImage::Format_ARGB32_Premultiplied);
  const qreal dpr = half.image.devicePixelRatio();
  EXPECT_EQ(QColor(half.image.pixel(QPoint(2, 5) * dpr)), VirtualScreenCaptureBackend::backgroundColour());
  EXPECT_EQ(QColor(half.image.pixel(QPoint(15, 5) * dpr)), QColor(Qt::black));

  LogCapture log;
  // With no overlap at all the result is a null image and a logged error, not an all-black
  // picture, so callers have to check for null.
  const auto nowhere = screen_capture_impl::ScreenshotMaker::makeScreenshot(QRect(-5000, -5000, 10, 10));
  EXPECT_TRUE(nowhere.image.isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Failed to get screenshot"));

  ScreenFrameProducerImpl producer(nullptr);
  // An empty rectangle is accepted as a target and the failure comes later. The state is read
  // after both start() and tick(), so the test leaves open which of them reports it.
  producer.setScreenCaptureTarget(ScreenCaptureTarget(QRect(0, 0, 0, 5)));
  producer.start();
  tick(producer);
  EXPECT_EQ(producer.state(), ScreenCaptureFrameProducer::Stopped);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Error: 1 (Invalid screen rect to grab)"));
}

}  // namespace screen_capture_test
