// The viewer's widget of a shared screen: sizing, the sharer's pointer, and input for the sharer.
#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "Screenshot.h"
#include "config/ApplicationConfig.h"
#include "core/time/UtcClock.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharing_gui/impl/SharedScreenViewportImpl.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"

namespace shared_screen_viewport_test {

using screen_sharing_gui_impl::ScreenSharingConfig;
using screen_sharing_gui_impl::SharedScreenViewportImpl;

// Several rounds, because handling one event can post another: a saved setting may lead to an
// update, which in turn leads to a repaint.
void settleViewport() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Only the top left quarter is light, the rest is blue. In a 400x300 picture the light part ends
// at (199, 149), so a pointer at (200, 150) has its tip on the blue just beyond it.
QImage checkerPicture(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(30, 90, 160));
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, size.width() / 2, size.height() / 2), QColor(220, 220, 220));
  return image;
}

class SharedScreenViewportTest : public ::testing::Test {
 protected:
  // Stored settings are wiped before the config is made, so nothing left by an earlier run is
  // read. The viewport comes last because it works with the global config.
  void SetUp() override {
    QSettings().clear();
    m_config = std::make_unique<ApplicationConfig>();
    m_viewport = std::make_unique<SharedScreenViewportImpl>(42, nullptr);
    m_localDpi = m_viewport->logicalDpiX();
  }
  // The reverse order of SetUp(): the viewport goes first, and events still queued are handled
  // while the config exists.
  void TearDown() override {
    m_viewport.reset();
    settleViewport();
    m_config.reset();
    QSettings().clear();
  }

  // A frame whose dpi equals the local one, unless given.
  ScreenCaptureFrame frame(const QSize& size, const QPoint& cursor, int dpi = 0) const {
    // A dpi of 0 stands for the local one. The captured area starts at (500, 400) and not at the
    // origin, so adding the screen offset to a cursor or mouse position by mistake would show up
    // in the results.
    return ScreenCaptureFrame(1, checkerPicture(size), dpi ? dpi : m_localDpi, QRect(QPoint(500, 400), size), cursor);
  }

  void record() {
    QObject::connect(m_viewport.get(), &SharedScreenViewport::viewerInputEvent, m_viewport.get(),
                     [this](const RemoteViewerInputEvent& event) { m_events.append(event.toString()); });
  }

  // Declared first and so destroyed last, after the viewport whose pointer pause the tests steer
  // with it.
  ManualUtcClock m_clock;
  std::unique_ptr<ApplicationConfig> m_config;
  std::unique_ptr<SharedScreenViewportImpl> m_viewport;
  int m_localDpi = 96;
  QStringList m_events;
};

TEST_F(SharedScreenViewportTest, SizeHintShowsTheSharersAreaAtItsPhysicalSize) {
  EXPECT_EQ(m_viewport->sizeHint(), QSize(0, 0));
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(10, 10), 2 * m_localDpi));
  // 400 pixels at twice the local DPI cover the same length as 200 local ones, so the hint is half
  // the picture in both directions.
  EXPECT_EQ(m_viewport->sizeHint(), QSize(200, 150));
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(10, 10)));
  EXPECT_EQ(m_viewport->sizeHint(), QSize(400, 300));
}

TEST_F(SharedScreenViewportTest, InputIsMappedToTheSharersPixelsOnlyUnderRemoteControl) {
  record();
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(10, 10)));
  // Twice the size of the picture in both directions, so the point (100, 60) in the widget is
  // pixel (50, 30) for the sharer.
  m_viewport->resize(800, 600);
  m_viewport->show();
  QTest::mouseClick(m_viewport.get(), Qt::LeftButton, {}, QPoint(100, 60));
  QTest::keyClick(m_viewport.get(), Qt::Key_A);
  EXPECT_TRUE(m_events.isEmpty());

  m_viewport->setRemoteControlEnabled(true);
  EXPECT_TRUE(m_viewport->hasMouseTracking());
  QTest::mousePress(m_viewport.get(), Qt::LeftButton, {}, QPoint(100, 60));
  QTest::mouseRelease(m_viewport.get(), Qt::LeftButton, {}, QPoint(100, 60));
  QKeyEvent pressA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
  QCoreApplication::sendEvent(m_viewport.get(), &pressA);
  // Qt reports a modifier key with its own flag toggled; an empty text sends character 0.
  QKeyEvent releaseShift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString());
  QCoreApplication::sendEvent(m_viewport.get(), &releaseShift);
  QWheelEvent noTurn(QPointF(5, 5), m_viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(m_viewport.get(), &noTurn);
  // A wheel event without any turn is accepted but not passed on.
  EXPECT_TRUE(noTurn.isAccepted());
  QWheelEvent turn(QPointF(5, 5), m_viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(m_viewport.get(), &turn);
  // Comparing the whole list checks order and number too: of the six events sent since control was
  // switched on, five are recorded and the empty wheel turn is missing.
  EXPECT_EQ(m_events, QStringList({
                          "RemoteViewerMouseEvent[viewerId=42,mousePos=(50,30),buttons=LeftButton]",
                          "RemoteViewerMouseEvent[viewerId=42,mousePos=(50,30),buttons=NoButton]",
                          "RemoteViewerKeyboardEvent[viewerId=42,key=65,modifiers=ShiftModifier,text='A',isPressed=true]",
                          QString("RemoteViewerKeyboardEvent[viewerId=42,key=%1,modifiers=ShiftModifier,text='%2',isPressed=false]")
                              .arg(int(Qt::Key_Shift))
                              .arg(QChar()),
                          "RemoteViewerWheelEvent[viewerId=42,verticalAngleDelta=(-120,horizontalAngleDelta=0]",
                      }));
}

TEST_F(SharedScreenViewportTest, TheSharersPointerHidesWhileTheViewerMovesTheMouse) {
  m_viewport->resize(400, 300);
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
  EXPECT_TRUE(m_viewport->isRemoteMouseVisible());

  m_viewport->setRemoteControlEnabled(true);
  m_viewport->show();
  QTest::mouseMove(m_viewport.get(), QPoint(20, 20));
  // The limit itself still belongs to the pause: with the clock exactly LocalInputQuietMs after
  // the move the pointer stays hidden, and one millisecond more brings it back with the next
  // frame.
  m_clock.advance(SharedScreenViewportImpl::LocalInputQuietMs);
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
  EXPECT_FALSE(m_viewport->isRemoteMouseVisible());
  m_clock.advance(1);
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
  EXPECT_TRUE(m_viewport->isRemoteMouseVisible());

  const QImage shown = m_viewport->grab().toImage();
  writeScreenshot(shown, "shared_screen_viewport");

  // A frame without a cursor shows none.
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(SharedScreenViewportImpl::NoCursorCoordinate,
                                                                       SharedScreenViewportImpl::NoCursorCoordinate)));
  const QImage noCursor = m_viewport->grab().toImage();
  // The arrow starts at the sharer's cursor position (its outline just below the tip), the spot
  // is centred on it, and neither is left above or to the left of the tip's quarter.
  EXPECT_LT(QColor(shown.pixel(200, 158)).lightness(), 60);
  // This point and the next lie 15 pixels to the right and left of the tip at the same height, so
  // both can change only if the spot reaches to both sides. The point at (250, 200) is outside it
  // and must stay as it was.
  EXPECT_NE(shown.pixel(215, 165), noCursor.pixel(215, 165));
  EXPECT_NE(shown.pixel(185, 165), noCursor.pixel(185, 165));
  EXPECT_EQ(shown.pixel(250, 200), noCursor.pixel(250, 200));
  EXPECT_EQ(QColor(noCursor.pixel(215, 165)), QColor(30, 90, 160));
}

TEST_F(SharedScreenViewportTest, AChangeOfTheWallClockNeitherStretchesNorShortensThePointersPause) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  m_viewport->resize(400, 300);
  m_viewport->setRemoteControlEnabled(true);
  m_viewport->show();
  for (const auto& change : changes) {
    // Two moves, because the pointer still stands at (30, 30) when the second round begins;
    // passing through (20, 20) makes sure that it really moves.
    QTest::mouseMove(m_viewport.get(), QPoint(20, 20));
    QTest::mouseMove(m_viewport.get(), QPoint(30, 30));
    // The jump falls inside the pause. Plain subtraction of wall times would keep the pointer
    // hidden for another hour after the first change and show it at once after the second; only
    // advance() may count as time passed.
    m_clock.set(m_clock.now() + change.byMillis);
    m_clock.advance(SharedScreenViewportImpl::LocalInputQuietMs);
    m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
    EXPECT_FALSE(m_viewport->isRemoteMouseVisible()) << change.change;
    m_clock.advance(1);
    m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
    EXPECT_TRUE(m_viewport->isRemoteMouseVisible()) << change.change;
  }
}

TEST_F(SharedScreenViewportTest, KeysAndTheWheelDoNotHoldThePointerBack) {
  m_viewport->resize(400, 300);
  m_viewport->setRemoteControlEnabled(true);
  m_viewport->show();
  QTest::mouseMove(m_viewport.get(), QPoint(20, 20));
  QTest::mouseMove(m_viewport.get(), QPoint(30, 30));
  m_clock.advance(SharedScreenViewportImpl::LocalInputQuietMs - 100);
  QTest::keyClick(m_viewport.get(), Qt::Key_A);
  QWheelEvent turn(QPointF(5, 5), m_viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(m_viewport.get(), &turn);
  // 900 ms had passed before the key and the wheel, and 900 + 101 = 1001 is just over the limit.
  // Had either restarted the pause, only 101 ms of it would be over.
  m_clock.advance(101);
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
  EXPECT_TRUE(m_viewport->isRemoteMouseVisible()) << "1001 ms after the last mouse input";
}

TEST_F(SharedScreenViewportTest, ChangedPointerSettingsRedrawWithoutANewFrame) {
  m_viewport->resize(400, 300);
  m_viewport->onScreenCaptureFrameReady(frame(QSize(400, 300), QPoint(200, 150)));
  // Painting is what fills remoteCursorImage(), so the widget is grabbed before its size is read.
  m_viewport->grab();
  const QSize before = m_viewport->remoteCursorImage().size();
  ASSERT_FALSE(before.isEmpty());

  ScreenSharingConfig bigger = ScreenSharingConfig::getFrom(ApplicationConfig::global());
  bigger.m_cursorSizeInDip = 40;
  bigger.saveTo(ApplicationConfig::global());
  settleViewport();
  // The saved setting has to drop the cached image without a new frame arriving. The next grab
  // then builds it anew at the larger size.
  EXPECT_TRUE(m_viewport->remoteCursorImage().isNull());
  m_viewport->grab();
  EXPECT_GT(m_viewport->remoteCursorImage().width(), before.width());
}

}  // namespace shared_screen_viewport_test
