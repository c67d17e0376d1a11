// The sharer's frame: targets, sharing on and off, the one viewer who holds remote control, and
// moving and resizing the frame.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "LogCapture.h"
#include "QtPrinters.h"
#include "ScreenSharingControlFixture.h"
#include "Screenshot.h"
#include "look/DpiInfo.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "platform/window_frame/PlatformWindowFrame.h"
#include "views/screen_capture/impl/CaptureTargetInfo.h"
#include "views/screen_sharing_gui/impl/StartupWidget.h"
#include "views/screen_sharing_gui/impl/ToolBar.h"

namespace screen_sharing_control_test {

using screen_sharing_gui_impl::ScreenSharingControlImpl;

class ScreenSharingControlTest : public screen_sharing_control_fixture::ScreenSharingControlFixture {
 protected:
  void SetUp() override {
    ScreenSharingControlFixture::SetUp();
    m_needs.setViewer(7, QStringLiteral("User 7"));
    m_needs.setViewer(8, QStringLiteral("User 8"));
  }

  void key(qint64 viewer, int qtKey, bool pressed) {
    // Takes the same entry point as all viewer input, so the control itself decides whether the
    // sender may act.
    m_control->remoteViewerInputEvent(RemoteViewerKeyboardEvent(viewer, qtKey, Qt::NoModifier, QChar(), pressed));
  }
};

TEST_F(ScreenSharingControlTest, StartsFramingARectangleOfTheScreen) {
  EXPECT_TRUE(m_control->isVisible());
  EXPECT_TRUE(m_control->property("excludedFromCapturableWindowsList").toBool());
  EXPECT_EQ(m_control->captureTarget().type(), ScreenCaptureTarget::ScreenSubRect);
  // While framing, the target is the inside of the frame, so moving or resizing the window changes
  // what would be shared.
  EXPECT_EQ(m_control->captureTarget().screenSubRect(), m_control->frameCaptureRect());
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  // The frame's colour shows the state: this one before sharing, (240, 0, 0) while sharing and
  // (240, 0, 240) once a viewer holds remote control.
  EXPECT_EQ(m_control->frameColor(), QColor(32, 144, 192));
  writeScreenshot(m_control->grab().toImage(), "screen_sharing_control_framing");
}

// Repeating the same quality is silent, whereas both titles are signalled even though they differ
// only in their outer spaces.
TEST_F(ScreenSharingControlTest, QualityAndTitleSignals) {
  QSignalSpy quality(m_control.get(), &ScreenSharingControl::screenSharingPictureQualityChanged);
  QSignalSpy title(m_control.get(), &ScreenSharingControlImpl::screenCaptureFrameTitleChanged);
  m_control->setScreenSharingPictureQuality(ScreenSharingPictureQuality::High);
  m_control->setScreenSharingPictureQuality(ScreenSharingPictureQuality::High);
  m_control->setScreenCaptureFrameTitle("  Design room ");
  m_control->setScreenCaptureFrameTitle("Design room");
  EXPECT_EQ(quality.count(), 1);
  EXPECT_EQ(title.count(), 2);
  EXPECT_EQ(m_control->screenCaptureFrameTitle(), "Design room");
}

TEST_F(ScreenSharingControlTest, StartingATargetMovesTheFrameAndStartsSharing) {
  QSignalSpy rects(m_control.get(), &ScreenSharingControl::controlCaptureRectChanged);
  QSignalSpy sharing(m_control.get(), &ScreenSharingControl::screenSharingEnabledChanged);
  const QRect wanted(100, 80, 600, 400);
  m_control->startCapturingTarget(ScreenCaptureTarget(wanted));
  EXPECT_EQ(m_control->frameCaptureRect(), wanted);
  // Only the last signal counts, since moving the frame into place may report more than one
  // rectangle.
  EXPECT_EQ(rects.last().at(0).toRect(), wanted);
  EXPECT_TRUE(m_control->isScreenSharingEnabled());
  EXPECT_EQ(m_control->frameColor(), QColor(240, 0, 0));
  ASSERT_EQ(sharing.count(), 1);

  LogCapture log;
  // A running share has to be switched off before another target can start. The refusal leaves the
  // first target in place and sharing on.
  m_control->startCapturingTarget(ScreenCaptureTarget(QRect(0, 0, 50, 50)));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cant start window capture - screen sharing is active"));
  EXPECT_EQ(m_control->captureTarget(), ScreenCaptureTarget(wanted));
  writeScreenshot(m_control->grab().toImage(), "screen_sharing_control_sharing");

  // An invalid target leaves none: switching on only logs and the action stays off.
  m_control->setScreenSharingEnabled(false);
  m_control->startCapturingTarget(ScreenCaptureTarget(QRect(0, 0, 0, 10)));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cant start capture - capture target is invalid:"));
  // The earlier rectangle is not kept as a fallback: after the failed start there is no target, so
  // switching on cannot quietly share the old area.
  EXPECT_EQ(m_control->captureTarget().type(), ScreenCaptureTarget::Null);
  m_control->setScreenSharingEnabled(true);
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  // The action must be unchecked along with the refusal, or the menu would show sharing as on
  // while nothing is shared.
  EXPECT_FALSE(m_control->enableScreenSharingAction()->isChecked());
  // A valid target afterwards still starts sharing.
  m_control->startCapturingTarget(ScreenCaptureTarget(wanted));
  EXPECT_TRUE(m_control->isScreenSharingEnabled());
}

TEST_F(ScreenSharingControlTest, OneViewerHoldsRemoteControlAndOnlyTheirInputIsInjected) {
  m_control->setRemoteControlEnabledForViewer(7);
  EXPECT_TRUE(m_control->isScreenSharingEnabled());  // granting starts sharing
  EXPECT_EQ(m_control->remoteControlViewerUserId(), 7);
  EXPECT_TRUE(m_control->enableRemoteControlAction()->isChecked());
  EXPECT_EQ(m_control->frameColor(), QColor(240, 0, 240));

  key(7, Qt::Key_Shift, true);
  key(8, Qt::Key_Left, true);   // not the holder
  key(-1, Qt::Key_Left, true);  // nobody
  // Of the three key presses only the holder's Shift arrives. takeEvents() also empties the
  // recording, so each later check sees just what happened since.
  EXPECT_EQ(m_injector->takeEvents(), QStringList({"key 56 down"}));

  // A second viewer: the first loses control (held keys released) before the grant.
  m_control->setRemoteControlEnabledForViewer(8);
  // The first entry comes from the grant at the top, as calls has not been cleared yet. "7 off"
  // before "8 on" is the rule under test: at no moment do two viewers hold control.
  EXPECT_EQ(m_needs.calls, QStringList({"7 on", "7 off", "8 on"}));
  EXPECT_EQ(m_injector->takeEvents(), QStringList({"key 56 up"}));
  key(7, Qt::Key_Left, true);
  EXPECT_TRUE(m_injector->takeEvents().isEmpty());

  // A refused viewer leaves nobody in control.
  m_needs.calls.clear();
  m_control->setRemoteControlEnabledForViewer(99);
  // Viewer 8 loses control before 99 is asked for, so the refusal does not hand control back to 8.
  EXPECT_EQ(m_needs.calls, QStringList({"8 off", "99 on"}));
  // -1 stands for no holder. It is also the id to pass for withdrawing control.
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
  EXPECT_FALSE(m_control->enableRemoteControlAction()->isChecked());

  // Stopping sharing withdraws control and releases what is held; later input is dropped.
  m_control->setRemoteControlEnabledForViewer(7);
  key(7, Qt::Key_Shift, true);
  // Throws away the recorded key press, so that the check after the stop sees the release alone.
  m_injector->takeEvents();
  m_needs.calls.clear();
  m_control->setScreenSharingEnabled(false);
  EXPECT_EQ(m_needs.calls, QStringList({"7 off"}));
  EXPECT_EQ(m_injector->takeEvents(), QStringList({"key 56 up"}));
  key(7, Qt::Key_Shift, true);
  EXPECT_TRUE(m_injector->takeEvents().isEmpty());
}

TEST_F(ScreenSharingControlTest, AWindowTargetRefusesRemoteControlAndStopsAfterTheWindowCloses) {
  m_capture->openWindow(platform_screen_capture::WindowDescription{5, "Notes", "Editor", "org.example.editor", QRect(20, 20, 300, 200)},
                        Qt::red);
  QSignalSpy sharing(m_control.get(), &ScreenSharingControl::screenSharingEnabledChanged);
  m_control->startCapturingTarget(ScreenCaptureTarget(quint64(5)));
  EXPECT_TRUE(m_control->isScreenSharingEnabled());
  // A shared window is not framed, so the control hides its own frame until sharing ends.
  EXPECT_FALSE(m_control->isVisible());

  LogCapture log;
  // Remote control is offered for screens and rectangles but not for a window target, even while
  // the window is still open and being shared.
  m_control->setRemoteControlEnabledForViewer(7);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Capture target is invalid for remote control:"));
  EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);

  // The window has gone: switching off still proceeds and the frame comes back.
  m_capture->closeWindow(5);
  m_control->setScreenSharingEnabled(false);
  EXPECT_FALSE(m_control->isScreenSharingEnabled());
  // One signal for on and one for off: the closed window neither suppresses the second nor adds
  // another.
  EXPECT_EQ(sharing.count(), 2);
  EXPECT_TRUE(m_control->isVisible());
  // The window target is dropped when sharing ends and the frame's own rectangle takes its place,
  // ready for the next start.
  EXPECT_EQ(m_control->captureTarget().type(), ScreenCaptureTarget::ScreenSubRect);
}

// Viewer positions are relative to the shared area, which cannot be looked up once the screen is
// gone. Releasing the button must therefore rely on the position injected last, or the mouse
// button and Shift would stay down on the sharer's machine.
TEST_F(ScreenSharingControlTest, WhenTheSharedScreenIsUnpluggedEndingControlStillReleasesWhatTheHolderHolds) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  // The viewer's point (30, 40) counted from the screen's corner. On a screen that starts at (0,
  // 0) the two are the same.
  const QPoint held = screen->geometry().topLeft() + QPoint(30, 40);
  // The exact order matters in the compare: the mouse button is released first, at the held
  // position, and the key after it.
  const QStringList releases = {QStringLiteral("mouse 2 (%1,%2) b0").arg(held.x()).arg(held.y()), "key 56 up"};
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. They
    // get the control as an argument instead.
    void (*end)(ScreenSharingControlImpl*);
    // Switching sharing off ends control as a consequence, whereas withdrawing control leaves
    // sharing running, even with the screen gone.
    bool sharingAfter;
  };
  const Case cases[] = {
      {"switching sharing off", [](ScreenSharingControlImpl* control) { control->setScreenSharingEnabled(false); }, false},
      {"withdrawing control", [](ScreenSharingControlImpl* control) { control->setRemoteControlEnabledForViewer(-1); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts each round on the same footing whichever ending ran before it: a new target is refused
    // while sharing is still on.
    m_control->setScreenSharingEnabled(false);
    m_control->startCapturingTarget(ScreenCaptureTarget(screen));
    ASSERT_TRUE(m_control->isScreenSharingEnabled());
    m_control->setRemoteControlEnabledForViewer(7);
    ASSERT_EQ(m_control->remoteControlViewerUserId(), 7);
    key(7, Qt::Key_Shift, true);
    m_control->remoteViewerInputEvent(RemoteViewerMouseEvent(7, QPoint(30, 40), Qt::LeftButton));
    ASSERT_EQ(m_injector->takeEvents().size(), 3);  // move, button down, key down
    m_needs.calls.clear();
    QSignalSpy sharing(m_control.get(), &ScreenSharingControl::screenSharingEnabledChanged);

    // The screen counts as gone for as long as this object lives, that is to the end of the round,
    // and the next round can share it again.
    const screen_capture_impl::UnpluggedScreenForTesting unplugged(screen);
    ASSERT_FALSE(m_control->captureTarget().isValid());
    // A grant needs the screen's area, so it is refused while the screen is gone.
    LogCapture log;
    m_control->setRemoteControlEnabledForViewer(8);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Capture target is invalid for remote control:"));
    // Unlike a refusal by the host, this one is decided from the target before anything is taken
    // away, so viewer 7 keeps control and the host is not called at all.
    EXPECT_EQ(m_control->remoteControlViewerUserId(), 7);
    EXPECT_TRUE(m_needs.calls.isEmpty());

    c.end(m_control.get());
    EXPECT_EQ(m_injector->takeEvents(), releases);
    EXPECT_EQ(m_control->remoteControlViewerUserId(), -1);
    EXPECT_FALSE(m_control->enableRemoteControlAction()->isChecked());
    EXPECT_EQ(m_needs.calls, QStringList({"7 off"}));
    EXPECT_EQ(m_control->isScreenSharingEnabled(), c.sharingAfter);
    EXPECT_EQ(m_control->enableScreenSharingAction()->isChecked(), c.sharingAfter);
    // An assertion and not an expectation, because first() below must not be called on an empty
    // list.
    ASSERT_EQ(sharing.count(), c.sharingAfter ? 0 : 1);
    if (!c.sharingAfter) {
      EXPECT_FALSE(sharing.first().at(0).toBool());
    }
    // Input that arrives after the end is dropped even when sharing itself goes on.
    key(7, Qt::Key_Shift, true);
    EXPECT_TRUE(m_injector->takeEvents().isEmpty());
  }
}

TEST_F(ScreenSharingControlTest, HandlesAtTheEdgesAndCorners) {
  m_control->setGeometry(100, 100, 480, 320);
  const int w = 480;
  const int h = 320;
  struct Case {
    QPoint pos;
    // A set of side flags: a corner is two sides combined, a handle in the middle of an edge is
    // one side, and 0 means the point resizes nothing.
    int sector;
  };
  // Offscreen DIP to logical: 20 DIP handles and a 7 DIP band grow by 96 / 72.
  const int band = DpiInfo(m_control.get()).dipToLogicalX(7);
  // With the factor 96 / 72, 7 DIP are about 9 and 20 DIP about 27 logical pixels. A point a full
  // handle length from the middle of the edge, about 267 on a width of 480, is therefore past the
  // middle handle and far from the corner one.
  const int length = DpiInfo(m_control.get()).dipToLogicalX(20);
  const Case cases[] = {
      {QPoint(1, 1), ScreenSharingControlImpl::Left | ScreenSharingControlImpl::Top},
      {QPoint(w - 1, h - 1), ScreenSharingControlImpl::Right | ScreenSharingControlImpl::Bottom},
      {QPoint(w - 2, 2), ScreenSharingControlImpl::Right | ScreenSharingControlImpl::Top},
      {QPoint(w / 2, 1), ScreenSharingControlImpl::Top},
      {QPoint(1, h / 2), ScreenSharingControlImpl::Left},
      {QPoint(w / 2 + length, 1), 0},  // between handles
      {QPoint(band, band), 0},          // inside the band
      {QPoint(w / 2, h / 2), 0},
      {QPoint(-1, 5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
    EXPECT_EQ(m_control->detectSector(c.pos.x(), c.pos.y()), c.sector);
  }
}

// Listeners are told about the drag when it starts and ends, but about the rectangle only on
// release, so a capture is not retargeted on each mouse move.
TEST_F(ScreenSharingControlTest, DraggingReportsTheNewRectangleOnceAtRelease) {
  m_control->setGeometry(100, 100, 480, 320);
  QSignalSpy rects(m_control.get(), &ScreenSharingControl::controlCaptureRectChanged);
  QSignalSpy dragging(m_control.get(), &ScreenSharingControl::draggingOrResizingStateChanged);
  const QRect before = m_control->frameCaptureRect();
  const QPoint grip(100, 4);  // on the top border, away from the handles
  QTest::mousePress(m_control.get(), Qt::LeftButton, {}, grip);
  ASSERT_EQ(dragging.count(), 1);
  EXPECT_TRUE(dragging.last().at(0).toBool());
  for (int step = 1; step <= 3; ++step) {
    // The global position is worked out anew in each round from where the window is by then, so
    // each event asks for another (10, 5). Three of them add up to the (30, 15) expected below.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip), QPointF(m_control->mapToGlobal(grip) + QPoint(10, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_control.get(), &move);
  }
  EXPECT_EQ(rects.count(), 0);
  QTest::mouseRelease(m_control.get(), Qt::LeftButton, {}, grip);
  ASSERT_EQ(rects.count(), 1);
  EXPECT_EQ(rects.last().at(0).toRect(), before.translated(30, 15));
  EXPECT_FALSE(dragging.last().at(0).toBool());
}

TEST_F(ScreenSharingControlTest, ResizingFromTheLeftStopsAtTheMinimumWidth) {
  m_control->setGeometry(100, 100, 600, 320);
  // 360 DIP are 480 logical pixels at 96 / 72. Moving the left edge by 400 would leave a width of
  // only 200, so the drag has to stop at 480.
  const int minimumWidth = DpiInfo(m_control.get()).dipToLogicalX(360);
  const QPoint handle(1, 160);
  QTest::mousePress(m_control.get(), Qt::LeftButton, {}, handle);
  QMouseEvent move(QEvent::MouseMove, QPointF(handle), QPointF(m_control->mapToGlobal(handle) + QPoint(400, 0)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m_control.get(), &move);
  QTest::mouseRelease(m_control.get(), Qt::LeftButton, {}, handle);
  EXPECT_EQ(m_control->geometry().width(), minimumWidth);
  // The right edge stays at 699. If the limit were applied to the width alone, after moving the
  // left edge by the full 400, the window would be pushed to the right.
  EXPECT_EQ(m_control->geometry().right(), 100 + 600 - 1);
}

TEST_F(ScreenSharingControlTest, MaximiseAndRestoreReturnTheFramedRectangle) {
  m_control->setGeometry(100, 100, 480, 320);
  const QRect framed = m_control->frameCaptureRect();
  m_control->maximizeRestoreAction()->setChecked(true);
  EXPECT_TRUE(m_control->isScreenCaptureFrameMaximized());
  // Maximised, the target is still a rectangle, now as large as the screen, and not a screen
  // target.
  EXPECT_EQ(m_control->captureTarget().screenSubRect(), m_control->screen()->geometry());
  m_control->maximizeRestoreAction()->setChecked(false);
  // Restoring brings back the exact rectangle from before, so maximising has to remember it.
  EXPECT_EQ(m_control->frameCaptureRect(), framed);
  EXPECT_EQ(m_control->captureTarget().screenSubRect(), framed);
}

// Where the window takes the mouse, and where it shows. A screen that shows translucent windows
// shows only what the frame paints: the mask lets the mouse through the inside while a rectangle
// is shared, and through all but a ring while maximised. Elsewhere (X11 without a compositing
// manager) the window is opaque and its mask is what it paints, the rest see-through.
TEST_F(ScreenSharingControlTest, TheMaskFollowsTheStateAndWithoutTranslucentWindowsWhatIsPainted) {
  RecordingWindowFrameBackend frames;
  PlatformWindowFrame::setBackend(&frames);
  // Declared after the backend, so it runs first on leaving the test, even after a failed check,
  // and no pointer to the local object stays behind.
  const auto restore = qScopeGuard([] { PlatformWindowFrame::setBackend(nullptr); });
  for (const bool translucent : {true, false}) {
    SCOPED_TRACE(translucent ? "translucent windows" : "no translucent windows");
    frames.setShowsTranslucentWindows(translucent);
    // A new control for each round, created after the flag is set, because the translucent
    // background is checked as something decided when the window is made.
    ScreenSharingControlImpl control(&m_needs, nullptr);
    control.setGeometry(100, 100, 640, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(control.testAttribute(Qt::WA_TranslucentBackground), translucent);
    const DpiInfo dpi(&control);
    // A quarter of the way along the top edge lies between the corner marker and the middle one,
    // so nothing is painted there.
    const QPoint grip(control.width() / 4, 1);  // in the band, between the markers
    const QPoint marker(dpi.dipToLogicalX(2) + 1, control.height() / 2);
    const QPoint toolBar = control.toolBar()->geometry().center();
    const QRect startup = control.startupWidget()->geometry();
    // The button's geometry is relative to the startup widget, so the widget's own corner is added
    // to get a point in the control.
    const QPoint button = startup.topLeft() + control.startupWidget()->findChild<QWidget*>()->geometry().center();
    const QPoint inside = control.mapFromGlobal(control.frameCaptureRect().topLeft()) + QPoint(5, 5);
    // An empty mask means that no mask is set, and the window then takes the mouse everywhere.
    // Testing contains() alone would report the opposite.
    const auto takes = [&control](const QPoint& point) { return control.mask().isEmpty() || control.mask().contains(point); };

    // Choosing the area.
    EXPECT_EQ(control.mask().isEmpty(), translucent);
    EXPECT_TRUE(takes(toolBar));
    EXPECT_TRUE(takes(marker));
    EXPECT_TRUE(takes(button));
    // The unpainted band can still be grabbed with the mouse where windows may be translucent.
    // Without that, the mask is cut to what is painted, so the grip is lost.
    EXPECT_EQ(takes(grip), translucent);
    EXPECT_EQ(takes(inside), translucent);

    control.setScreenSharingEnabled(true);
    EXPECT_TRUE(takes(toolBar));
    EXPECT_TRUE(takes(marker));
    EXPECT_EQ(takes(grip), translucent);
    // The startup widget is out of the way once sharing runs, and its place belongs to the inside
    // that lets the mouse through.
    EXPECT_FALSE(takes(button));
    EXPECT_FALSE(takes(inside));

    control.setScreenCaptureFrameMaximized(true);
    QCoreApplication::processEvents();
    const QRect whole = control.rect();
    // The outermost line of pixels: the whole window less the same rectangle drawn in by one on
    // each side.
    const QRegion ring = QRegion(whole) - QRegion(whole.adjusted(1, 1, -1, -1));
    // Nothing of the mask may lie outside the ring. An empty mask would pass here as well, and the
    // count of taken pixels below rules that out.
    EXPECT_TRUE((control.mask() - ring).isEmpty());
    int ringPixels = 0;
    int taken = 0;
    for (const QRect& part : ring) {
      for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
          ++ringPixels;
          // contains() adds 1 for each pixel that is in the mask, so taken can be compared with
          // the length of the ring.
          taken += control.mask().contains(QPoint(x, y));
        }
      }
    }
    // Without translucent windows, the dashes only.
    if (translucent) {
      EXPECT_EQ(taken, ringPixels);
    } else {
      // The limits leave room for where the dashes begin and end at the corners: more than half of
      // the ring is painted, but less than three quarters.
      EXPECT_GT(taken, ringPixels / 2);
      EXPECT_LT(taken, ringPixels * 3 / 4);
    }
    control.setScreenCaptureFrameMaximized(false);
    control.setScreenSharingEnabled(false);
    // After both steps are undone the mask must match the one at the start of the round, so
    // nothing of the ring or the cut-out inside may remain.
    EXPECT_EQ(control.mask().isEmpty(), translucent);
    EXPECT_EQ(takes(button), true);
    EXPECT_EQ(takes(inside), translucent);
  }
}

}  // namespace screen_sharing_control_test
