// The viewer's pane of a shared screen: alice's profile, logged in to the protocol peer, watches
// what bob shares in their team room. Bob's frames come from the real VP9 encoder and reach alice
// through the peer; what alice sends (key-frame requests, input) is read back at the peer.
#include <gtest/gtest.h>

#include <QGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>

#include "app/main_widget/impl/MainWidgetNetworkMessageHandler.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/VideoStreamEncoderConfig.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "network/Network.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/KeyFrameForScreenSharingRequiredResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RemoteControlEnabledEvent.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/ResponseError.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "support/LogCapture.h"
#include "tests/network/NetworkTestSupport.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

namespace remote_screen_pane_test {
namespace {

using screen_sharer_impl::RemoteScreenPaneImpl;
using screen_sharer_impl::ScreenSharingUtil;
using view_util_test::nextTurns;

// Tests compare decoded pictures with this size, and desktopPicture's fixed rectangles must lie
// inside it.
constexpr QSize kPictureSize(320, 180);
// The tests index frames 0 to 3 directly, so at(3) would be out of range with a smaller count.
constexpr int kFrameCount = 4;
// SetUp does not add this room to the peer's store, so events that name it concern a room alice
// has no part in.
constexpr qint64 kNotMyRoom = 699;

// A desktop with one window whose title bar changes colour from picture to picture.
QImage desktopPicture(int number) {
  QImage image(kPictureSize, QImage::Format_RGB32);
  // The window covers x 40 to 239 and y 30 to 149, so pixel (10, 170), which the first test
  // samples, shows this background colour.
  image.fill(QColor(40, 110, 170));
  QPainter painter(&image);
  painter.fillRect(QRect(40, 30, 200, 120), QColor(235, 235, 235));
  // Odd numbers give a red bar and even ones a green bar, so neighbouring pictures differ and the
  // later frames have a change to carry.
  painter.fillRect(QRect(40, 30, 200, 24), number % 2 ? QColor(200, 60, 50) : QColor(60, 160, 80));
  return image;
}

// Bob's screen as the peer relays it, encoded once per program: frame 0 is a key frame, the later
// ones build on it.
const QList<QByteArray>& encodedFrames() {
  // The lambda runs on the first call, so its expectations count against the test that runs first.
  // If encoding falls short, the short list stays for the whole run and the size check in SetUp
  // stops each test.
  static const QList<QByteArray> frames = [] {
    std::unique_ptr<VideoStreamEncoder> encoder(VideoStreamEncoder::createImpl(nullptr));
    EXPECT_TRUE(encoder->setConfig(
        VideoStreamEncoderConfig(VideoCodecType::VP9, kPictureSize, 20, 800, -1, false, true)));
    EXPECT_TRUE(encoder->start());
    QList<EncodedVideoFrame> encoded;
    // The queued connection appends in the encoder object's thread, whichever thread emits, so the
    // list needs no lock. It also means that nothing is appended until the event loop runs, which
    // qWaitFor below sees to.
    QObject::connect(
        encoder.get(), &VideoStreamEncoder::frameEncoded, encoder.get(),
        [&](const EncodedVideoFrame& frame) { encoded.append(frame); }, Qt::QueuedConnection);
    // Capture numbers start at 1 while the list starts at 0: picture 1, with the red bar, becomes
    // frame 0.
    for (int number = 1; number <= kFrameCount; ++number) {
      // The 96 is the dpi that travels with the frame; the remote control test converts mouse
      // positions with it.
      const ScreenCaptureFrame captured(number, desktopPicture(number), 96, QRect(QPoint(0, 0), kPictureSize),
                                        QPoint(100, 60));
      EXPECT_TRUE(encoder->enqueueFrame(ScreenSharingUtil::toVideoFrame(captured)));
    }
    // All frames must come out before the lambda returns, because the encoder and the list it
    // fills are gone afterwards. A frame the encoder skipped would show as a timeout here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return encoded.size() == kFrameCount; }, 30'000));
    QList<QByteArray> wire;
    for (const EncodedVideoFrame& frame : encoded) wire.append(ScreenSharingUtil::serializeEncodedScreenVideoFrame(frame));
    return wire;
  }();
  return frames;
}

// Well formed, but no VP9 decoder can read its layer.
QByteArray undecodableFrame(bool isKeyFrame) {
  // The wrapper is valid, so the frame gets past parsing and fails only in the decoder, unlike the
  // plain text "not a frame" that other tests push. The key-frame flag belongs to the wrapper and
  // says nothing about the payload.
  const EncodedVideoFrame frame(VideoCodecType::VP9, 90, kPictureSize,
                                {EncodedVideoFrameSVCLayer(kPictureSize, 800, QByteArray(64, '\x5a'))}, isKeyFrame);
  return ScreenSharingUtil::serializeEncodedScreenVideoFrame(frame);
}

// Each test gets its own peer, login and model, so counts at the peer start from zero. Tests
// create panes with makePane, feed them through push or showArea, and read what alice sent from
// the peer's counters.
class RemoteScreenPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_util_test::testProfile();
    ASSERT_EQ(encodedFrames().size(), kFrameCount);
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    // Carol is not a member; tests use her id as a publisher or controller that the pane has to
    // tell apart from bob or alice.
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    // The peer answers the request without error but sends no frame for it. The pane therefore
    // goes on waiting until the test itself pushes a key frame, which the tests of the repeated
    // request depend on.
    peer->setMessageHandler(NetworkMessageType::KeyFrameForScreenSharingRequiredRequest,
                            [](PeerLink& link, const NetworkMessage& message) {
                              const auto& request = static_cast<const KeyFrameForScreenSharingRequiredRequest&>(message);
                              link.send(KeyFrameForScreenSharingRequiredResponse(request.requestId(), ResponseError()));
                            });
    // The peer has to be running before the stack below takes its address and logs in.
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    stack->mainWindow()->resize(1400, 1000);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    // Who may control whose screen reaches the model as in the main widget.
    messageHandler = std::make_unique<main_widget_impl::MainWidgetNetworkMessageHandler>(stack->viewContext, nullptr);
    // Every screen frame counts, whatever its room, publisher or content, so that push can also
    // wait for frames the pane is meant to ignore.
    QObject::connect(stack->network(), &Network::networkMessage, stack->network(), [this](const NetworkMessage& m) {
      if (m.type().value() == NetworkMessageType::ScreenVideoFrameEvent) ++framesArrived;
    });
  }

  void TearDown() override {
    // Panes go first because they were built on the stack's view context. A pane that has already
    // been destroyed leaves a null QPointer, and deleting null does nothing.
    for (QPointer<RemoteScreenPaneImpl>& pane : panes) delete pane.data();
    // Work still queued by the deleted panes runs here, while the stack is alive.
    nextTurns();
    // The handler was built on the stack's view context, so it goes before the stack; the peer
    // goes last, after its client.
    messageHandler.reset();
    stack.reset();
    peer.reset();
  }

  RemoteScreenPaneImpl* makePane(qint64 publisher = kBob, const QSize& size = QSize(640, 400)) {
    // The main widget is the Qt parent, but TearDown still deletes the pane explicitly to keep the
    // order under control.
    auto* pane = new RemoteScreenPaneImpl(kTeamRoom, publisher, stack->viewContext, stack->mainWidget());
    pane->setGeometry(QRect(QPoint(0, 0), size));
    pane->show();
    panes.append(pane);
    // Lets the show and layout events run, so that tests start with a pane whose geometry has
    // settled.
    nextTurns();
    return pane;
  }

  // Bob's frame through the peer; back once alice's network has handed it on (to the pane too).
  void push(const QByteArray& data, qint64 publisher = kBob, qint64 roomId = kTeamRoom) {
    // Read before sending, so that frames from earlier pushes cannot satisfy the wait.
    const int before = framesArrived;
    peer->sendToUser(kAlice, ScreenVideoFrameEvent(roomId, publisher, data));
    // On a timeout the assertion leaves push but not the calling test, which carries on with a
    // recorded failure.
    ASSERT_TRUE(waitUntil([&] { return framesArrived > before; }));
  }

  // The count runs from the start of the test and is never reset, so expectations name totals:
  // after the first request and two repeats it is 3.
  int requestsAtPeer() const { return peer->receivedCount(NetworkMessageType::KeyFrameForScreenSharingRequiredRequest); }
  int inputsAtPeer() const { return peer->receivedCount(NetworkMessageType::RemoteUserInputEvent); }

  // Moves the test clock in master ticks and lets the network's traffic through between them.
  static void advance(ManualUtcClock& clock, qint64 millis) {
    // The time is rounded up to whole ticks. Servicing the timers at each tick, rather than after
    // one big jump, lets a repeating timer fire at each of its due times and its messages leave in
    // between.
    for (qint64 done = 0; done < millis; done += GreenTimerContext::kMasterIntervalMillis) {
      clock.advance(GreenTimerContext::kMasterIntervalMillis);
      GreenTimerContext::instanceForCurrentThread()->onService();
      QCoreApplication::processEvents();
    }
  }

  // Setting this summary directly changes control at once in the model, without a round trip
  // through the peer.
  RoomRemoteControlSummary* summary() const {
    return stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom)->roomRemoteControlSummary();
  }

  // A picture whose captured area is the given size at the viewer's own dpi (so that the
  // viewport's size hint is that size), handed to the viewport as the decoder would.
  static void showArea(RemoteScreenPaneImpl* pane, const QSize& area) {
    SharedScreenViewport* viewport = pane->sharedScreenViewport();
    // The image stays 320 x 180 whatever the area is; the captured rectangle and the dpi determine
    // the size hint. Calling the viewport directly bypasses the pane's handling of frames and key
    // frames.
    viewport->onScreenCaptureFrameReady(ScreenCaptureFrame(1, desktopPicture(1), viewport->logicalDpiX(),
                                                           QRect(QPoint(0, 0), area), QPoint(10, 10)));
    nextTurns();
  }

  // Declared first, so it is constructed before the peer and the stack and destroyed after them.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  std::unique_ptr<main_widget_impl::MainWidgetNetworkMessageHandler> messageHandler;
  // The pointers do not own the panes; each turns null when its pane is destroyed, for example by
  // its Qt parent.
  QList<QPointer<RemoteScreenPaneImpl>> panes;
  int framesArrived = 0;
};

TEST_F(RemoteScreenPaneTest, AKeyFrameFirstIsShownAtOnceAndTheSharersEndStopsTheDecoder) {
  LogCapture log;
  RemoteScreenPaneImpl* pane = makePane();
  EXPECT_TRUE(pane->isWaitingForKeyFrame());
  EXPECT_EQ(pane->widget(), pane->sharedScreenViewport());
  EXPECT_FALSE(pane->widgetResizable());

  push(encodedFrames().at(0));
  // The waiting ends when the key frame is received, not when it is decoded: there is no wait
  // here, whereas the picture below has to be waited for.
  EXPECT_FALSE(pane->isWaitingForKeyFrame());
  EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Key frame received in room: %1 from user: %2").arg(kTeamRoom).arg(kBob)));
  push(encodedFrames().at(1));
  // A reference to the viewport's own image, so the wait below sees it change from null to the
  // decoded picture.
  const QImage& shown = pane->sharedScreenViewport()->viewPortImage();
  ASSERT_TRUE(waitUntil([&] { return !shown.isNull(); }));
  EXPECT_EQ(shown.size(), kPictureSize);
  const QColor desktop(shown.pixel(10, 170));
  // VP9 is lossy and the colours are converted on the way, so the channels are compared with some
  // tolerance.
  EXPECT_NEAR(desktop.blue(), 170, 24);
  EXPECT_NEAR(desktop.red(), 40, 24);
  nextTurns();
  EXPECT_EQ(pane->sharedScreenViewport()->size(), pane->sharedScreenViewport()->sizeHint()) << "a small screen is not enlarged";
  pane->sharedScreenViewport()->repaint();
  writeScreenshot(pane, QStringLiteral("remote_screen_pane"));
  EXPECT_EQ(requestsAtPeer(), 0);
  EXPECT_FALSE(log.contains(QStringLiteral("Key frame request sent")));

  // Only the end of this publisher's sharing in this room counts.
  VideoStreamDecoder* decoder = pane->videoStreamDecoder();
  // Each event differs from the matching one in a single field, first the room, then the user.
  // Handing them straight to the pane makes the effect visible at once, where an event through the
  // peer would need a wait for something that must not happen.
  for (const ScreenSharingFinishedEvent& other : {ScreenSharingFinishedEvent(kSideRoom, kBob),
                                                  ScreenSharingFinishedEvent(kTeamRoom, kCarol)}) {
    pane->onNetworkMessage(other);
    EXPECT_TRUE(decoder->isStarted()) << other.toString().toStdString();
  }
  peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kTeamRoom, kBob));
  EXPECT_TRUE(waitUntil([&] { return !decoder->isStarted(); }));
}

TEST_F(RemoteScreenPaneTest, WithoutAKeyFrameOneRequestGoesOutAndIsRepeatedEveryFiveSecondsUntilOneArrives) {
  // The clock exists before the pane is made, so that times the pane notes from its creation on
  // are test time. Waiting in real time does not move it.
  ManualUtcClock clock;
  LogCapture log;
  RemoteScreenPaneImpl* pane = makePane();
  const QString sent = QStringLiteral("Key frame request sent in room: %1 to user: %2").arg(kTeamRoom).arg(kBob);
  // A repeat logs this line as well as the "sent" line, while the first request logs only "sent".
  // That is why three sent lines go with two forcing lines below.
  const QString forcing = QStringLiteral("Forcing key frame request in room: %1 to user: %2").arg(kTeamRoom).arg(kBob);
  const auto countOf = [&](const QString& line) { return int(log.messages(QtDebugMsg).filter(line).size()); };

  // Frames of another room or publisher, and unreadable ones, ask for nothing.
  push(encodedFrames().at(1), kCarol);
  push(encodedFrames().at(1), kBob, kSideRoom);
  push(QByteArray("not a frame"));
  EXPECT_EQ(countOf(sent), 0);

  // The first frame triggers the request; the second finds it already sent and adds none.
  push(encodedFrames().at(1));
  push(encodedFrames().at(2));
  EXPECT_EQ(countOf(sent), 1) << "one request for any number of frames without a key frame";
  ASSERT_TRUE(waitUntil([&] { return requestsAtPeer() == 1; }));
  const auto request = peer->lastReceivedAs<KeyFrameForScreenSharingRequiredRequest>(
      NetworkMessageType::KeyFrameForScreenSharingRequiredRequest);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->roomId(), kTeamRoom);
  EXPECT_EQ(request->screenPublisherUserId(), kBob);
  EXPECT_TRUE(pane->isKeyFrameRequestSent());
  // The frames without a key frame before them were dropped, so there is still no picture.
  EXPECT_TRUE(pane->sharedScreenViewport()->viewPortImage().isNull());

  // 4900 ms lies just short of the five seconds, and the next 150 ms bring the total to 5050, just
  // past them. A further 5000 ms make 10050, which covers the second repeat.
  advance(clock, 4900);
  EXPECT_EQ(countOf(forcing), 0);
  advance(clock, 150);
  EXPECT_EQ(countOf(forcing), 1);
  EXPECT_EQ(countOf(sent), 2);
  ASSERT_TRUE(waitUntil([&] { return requestsAtPeer() == 2; }));
  advance(clock, 5000);
  EXPECT_EQ(countOf(sent), 3);

  push(encodedFrames().at(0));
  EXPECT_FALSE(pane->isWaitingForKeyFrame());
  EXPECT_FALSE(pane->isKeyFrameRequestSent());
  // Long enough for two more repeats if the timer were still running, yet below the fifteen
  // seconds after which a pane without frames times out.
  advance(clock, 11000);
  EXPECT_EQ(countOf(sent), 3) << "the key frame ends the repetition";
  EXPECT_EQ(countOf(forcing), 2);
  EXPECT_TRUE(waitUntil([&] { return !pane->sharedScreenViewport()->viewPortImage().isNull(); }));
  EXPECT_EQ(requestsAtPeer(), 3);
}

TEST_F(RemoteScreenPaneTest, ADecodingErrorAsksForAKeyFrameAndDropsFramesUntilItComes) {
  LogCapture log;
  RemoteScreenPaneImpl* pane = makePane();
  int decoded = 0;
  // With the pane as context object, the counter is changed in the pane's thread even if the
  // decoder emits from another one.
  QObject::connect(pane->videoStreamDecoder(), &VideoStreamDecoder::frameDecoded, pane, [&] { ++decoded; });
  push(encodedFrames().at(0));
  push(encodedFrames().at(1));
  ASSERT_TRUE(waitUntil([&] { return decoded == 2; }));
  EXPECT_EQ(requestsAtPeer(), 0);

  // The pane has its key frame by now, so this frame goes on to the decoder. The failure is
  // reported later, hence the wait for the pane to fall back to waiting.
  push(undecodableFrame(false));
  ASSERT_TRUE(waitUntil([&] { return pane->isWaitingForKeyFrame(); }));
  EXPECT_TRUE(pane->isKeyFrameRequestSent());
  ASSERT_TRUE(waitUntil([&] { return requestsAtPeer() == 1; }));

  push(encodedFrames().at(2));
  push(encodedFrames().at(3));
  // Gives a wrongly accepted frame some turns to come out of the decoder before the count is
  // checked.
  nextTurns();
  EXPECT_EQ(decoded, 2) << "frames after the error wait for a key frame";
  EXPECT_EQ(log.messages(QtDebugMsg).filter(QStringLiteral("Key frame request sent")).size(), 1);

  // The same key frame serves again: it depends on no earlier frame, so decoding can restart from
  // it.
  push(encodedFrames().at(0));
  EXPECT_FALSE(pane->isWaitingForKeyFrame());
  EXPECT_TRUE(waitUntil([&] { return decoded == 3; }));
}

TEST_F(RemoteScreenPaneTest, AfterFifteenSecondsWithoutAFrameThePaneTimesOutOnce) {
  ManualUtcClock clock;
  RemoteScreenPaneImpl* pane = makePane();
  QSignalSpy timeouts(pane, &RemoteScreenPane::timeout);
  advance(clock, 10000);
  // Any frame of the publisher, readable or not, shows that the sharing goes on; others do not.
  push(QByteArray("not a frame"));
  advance(clock, 5000);
  push(encodedFrames().at(0), kCarol);
  // Bob's unreadable frame came at 10000, so now, at 24900, 14900 ms have passed. Had it not
  // counted, the timeout would have come at 15000. Had carol's frame at 15000 counted, the 150 ms
  // below would bring no timeout.
  advance(clock, 9900);
  EXPECT_EQ(timeouts.count(), 0);
  EXPECT_TRUE(pane->videoStreamDecoder()->isStarted());
  advance(clock, 150);
  ASSERT_EQ(timeouts.count(), 1);
  EXPECT_EQ(timeouts.first().first().value<RemoteScreenPane*>(), pane);
  EXPECT_FALSE(pane->videoStreamDecoder()->isStarted());
  // More than another full period, to show that the timeout is not repeated.
  advance(clock, 16000);
  EXPECT_EQ(timeouts.count(), 1);
}

TEST_F(RemoteScreenPaneTest, ALoginAsksForAKeyFrameAtOnce) {
  LogCapture log;
  RemoteScreenPaneImpl* pane = makePane();
  push(encodedFrames().at(0));
  EXPECT_FALSE(pane->isWaitingForKeyFrame());
  // Cutting the link at the peer makes alice's network see a lost connection, not a logout of her
  // own.
  for (const quint64 connectionId : peer->connectionsOfUser(kAlice)) peer->dropConnection(connectionId);
  ASSERT_TRUE(waitUntil([&] { return !stack->network()->isLoggedIn(); }));
  // Frames may be missed while offline, and later ones build on them, so the key frame from before
  // the break no longer counts.
  EXPECT_TRUE(pane->isWaitingForKeyFrame());
  EXPECT_EQ(requestsAtPeer(), 0) << "nothing is sent while logged out";
  stack->network()->login();
  ASSERT_TRUE(waitUntil([&] { return requestsAtPeer() == 1; }, 20'000));
  EXPECT_TRUE(pane->isKeyFrameRequestSent());
}

// The viewport's size for a captured area (shown at the viewer's dpi, so the size hint is the
// area) in a pane of 1280 x 900.
TEST_F(RemoteScreenPaneTest, TheViewportIsFittedIntoThePaneThenZoomedOrShownAtFullSizeUnderControl) {
  struct Case {
    QSize area;
    int zoomSteps;
    bool isControlled;
    QSize expected;
  };
  // A large area is scaled to fit: 2560 x 1440 takes the smaller of 1280/2560 and 900/1440, giving
  // 1280 x 720. Each step then adds 0.05, so 10 steps give 1.5 and 1920 x 1080. A small area is
  // not enlarged at zoom 1, but each side is at least 40. Under control the area is used as it is,
  // without fitting, zoom or minimum.
  const Case cases[] = {
      {QSize(2560, 1440), 0, false, QSize(1280, 720)},  {QSize(2560, 1440), 10, false, QSize(1920, 1080)},
      {QSize(2560, 1440), 40, false, QSize(3840, 2160)}, {QSize(640, 360), 0, false, QSize(640, 360)},
      {QSize(640, 360), 20, false, QSize(1280, 720)},    {QSize(20, 10), 0, false, QSize(40, 40)},
      {QSize(1000, 2000), 0, false, QSize(450, 900)},    {QSize(2560, 1440), 0, true, QSize(2560, 1440)},
      {QSize(2560, 1440), 10, true, QSize(2560, 1440)},  {QSize(20, 10), 0, true, QSize(20, 10)},
  };
  RemoteScreenPaneImpl* pane = makePane(kBob, QSize(1280, 900));
  ASSERT_EQ(pane->maximumViewportSize(), QSize(1280, 900));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area.width() << "x" << c.area.height() << " steps " << c.zoomSteps
                                    << (c.isControlled ? " controlled" : ""));
    // The pane is shared by all cases, so control is set or cleared explicitly each time and does
    // not leak from the case before.
    summary()->setRemoteControlEnabled(kBob, c.isControlled ? FlatSet<qint64>{kAlice} : FlatSet<qint64>{});
    EXPECT_EQ(pane->sharedScreenViewport()->isRemoteControlEnabled(), c.isControlled);
    // A step of 0 sets the zoom back to 1.
    pane->nextZoom(0);
    for (int step = 0; step < c.zoomSteps; ++step) pane->nextZoom(1);
    showArea(pane, c.area);
    EXPECT_EQ(pane->sharedScreenViewport()->sizeHint(), c.area);
    EXPECT_EQ(pane->sharedScreenViewport()->size(), c.expected);
  }
}

TEST_F(RemoteScreenPaneTest, KeysAndTheWheelZoomBetweenOneAndThreeWhileTheModifierIsHeld) {
  RemoteScreenPaneImpl* pane = makePane(kBob, QSize(1280, 900));
  showArea(pane, QSize(2560, 1440));
  QWidget* viewport = pane->sharedScreenViewport();
  const auto key = [&](char text, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // Captured by value, because the action runs long after the parameters of the outer lambda are
    // gone.
    return [=] { QTest::keyClick(viewport, text, modifiers); };
  };
  const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    return [=] {
      const QPointF at(20, 20);
      QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                        Qt::NoScrollPhase, false);
      // Where a wheel event lands that the viewport ignores (Qt passes on only spontaneous ones).
      QApplication::sendEvent(pane->viewport(), &event);
    };
  };
  struct Case {
    const char* what;
    double startZoom;
    std::function<void()> action;
    int repeat;
    double expected;
  };
  // A key press or wheel event is one step of 0.05, whatever the repeat count. Five pluses from
  // 2.9 would reach 3.15 and are held at 3.0; two minuses from 1.5 give 1.4.
  const Case cases[] = {
      {"ten pluses", 1.0, key('+'), 10, 1.5},
      {"zero resets", 2.0, key('0'), 1, 1.0},
      {"minus at the lowest", 1.0, key('-'), 3, 1.0},
      {"minus", 1.5, key('-'), 2, 1.4},
      {"plus stops at the highest", 2.9, key('+'), 5, 3.0},
      {"plus without the modifier", 1.0, key('+', Qt::NoModifier), 2, 1.0},
      {"another key", 1.5, key('a'), 1, 1.5},
      {"wheel up", 1.0, wheel(120), 4, 1.2},
      {"wheel down", 1.5, wheel(-120), 2, 1.4},
      {"wheel without delta", 1.5, wheel(0), 3, 1.5},
      {"wheel without the modifier", 1.5, wheel(120, Qt::NoModifier), 2, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The start zoom is reached in steps from 1. Sums of 0.05 are not exact in binary, so the
    // loop's small tolerance prevents one step too many.
    pane->nextZoom(0);
    while (pane->zoom() < c.startZoom - 1e-9) pane->nextZoom(1);
    for (int i = 0; i < c.repeat; ++i) c.action();
    EXPECT_NEAR(pane->zoom(), c.expected, 1e-9);
    // At zoom 1 the area fits as 1280 x 720, so 1.4, for example, gives 1792 x 1008.
    EXPECT_EQ(pane->sharedScreenViewport()->size(), QSize(qRound(1280 * c.expected), qRound(720 * c.expected)));
  }
  for (int i = 0; i < 60; ++i) QTest::keyClick(viewport, '+', Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(pane->zoom(), 3.0);

  // Without the modifier the wheel scrolls the zoomed picture.
  pane->verticalScrollBar()->setValue(0);
  // At zoom 3 the picture is 2160 high in a pane of 900, so there is room to scroll down.
  wheel(-120, Qt::NoModifier)();
  EXPECT_GT(pane->verticalScrollBar()->value(), 0);
}

TEST_F(RemoteScreenPaneTest, APinchZoomsAroundItsCentre) {
  RemoteScreenPaneImpl* pane = makePane(kBob, QSize(1280, 900));
  showArea(pane, QSize(2560, 1440));
  const auto pinch = [&](double scaleFactor, const QPoint& centre) {
    QPinchGesture gesture;
    gesture.setScaleFactor(scaleFactor);
    // Gesture centres are in global coordinates; the tests give them relative to the pane's
    // viewport.
    gesture.setCenterPoint(pane->viewport()->mapToGlobal(QPointF(centre)));
    QGestureEvent event({&gesture});
    EXPECT_TRUE(QApplication::sendEvent(pane->viewport(), &event));
    // The pane has to accept the gesture itself, not just the event, and the cancel policy it sets
    // keeps other gestures in the same context from acting too.
    EXPECT_TRUE(event.isAccepted(&gesture));
    EXPECT_EQ(gesture.gestureCancelPolicy(), QGesture::CancelAllInContext);
  };
  // At zoom 1 the picture (1280 x 720) is centred: it starts 90 pixels down.
  ASSERT_EQ(pane->sharedScreenViewport()->pos(), QPoint(0, 90));
  pinch(1.5, QPoint(400, 300));
  EXPECT_DOUBLE_EQ(pane->zoom(), 1.5);
  EXPECT_EQ(pane->sharedScreenViewport()->size(), QSize(1920, 1080));
  EXPECT_EQ(pane->horizontalScrollBar()->value(), 200);  // 400 * 1.5 - 400
  EXPECT_EQ(pane->verticalScrollBar()->value(), 15);     // (300 - 90) * 1.5 - 300
  // The point under the centre stays under it.
  EXPECT_EQ(pane->sharedScreenViewport()->mapFrom(pane->viewport(), QPoint(400, 300)), QPoint(600, 315));

  const int scrolled = pane->horizontalScrollBar()->value();
  pinch(1.0, QPoint(100, 100));
  EXPECT_DOUBLE_EQ(pane->zoom(), 1.5);
  EXPECT_EQ(pane->horizontalScrollBar()->value(), scrolled) << "no change of zoom, no scrolling";
  // The new zoom is the old one plus the factor less 1, held between 1 and 3. Here 1.5 + 8 is cut
  // to 3; then 0.01 takes off 0.99 and leaves 2.01, and two more give 1.02 and finally 1.
  pinch(9.0, QPoint(100, 100));
  EXPECT_DOUBLE_EQ(pane->zoom(), 3.0);
  pinch(0.01, QPoint(100, 100));
  EXPECT_DOUBLE_EQ(pane->zoom(), 2.01) << "the gesture's step is added";
  for (int i = 0; i < 2; ++i) pinch(0.01, QPoint(100, 100));
  EXPECT_DOUBLE_EQ(pane->zoom(), 1.0);
}

TEST_F(RemoteScreenPaneTest, GrantedControlSendsTheViewersInputToTheSharerUntilItIsWithdrawn) {
  RemoteScreenPaneImpl* pane = makePane(kBob, QSize(800, 600));
  push(encodedFrames().at(0));
  ASSERT_TRUE(waitUntil([&] { return !pane->sharedScreenViewport()->viewPortImage().isNull(); }));
  SharedScreenViewport* viewport = pane->sharedScreenViewport();
  EXPECT_FALSE(viewport->isRemoteControlEnabled());
  // Clicked before any grant. Had it been sent, the count below would already exceed the single
  // mouse move.
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(50, 40));
  // A grant for a room that is not mine changes nothing (and must not fail).
  peer->sendToUser(kAlice, RemoteControlEnabledEvent(kBob, kNotMyRoom, {kAlice}));
  peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kNotMyRoom, kBob));
  // Sent last on the same connection, so once this grant shows, the two events before it have been
  // handled as well.
  peer->sendToUser(kAlice, RemoteControlEnabledEvent(kBob, kTeamRoom, {kAlice, kCarol}));
  ASSERT_TRUE(waitUntil([&] { return viewport->isRemoteControlEnabled(); }));
  EXPECT_EQ(viewport->size(), viewport->sizeHint()) << "full size under control";

  QTest::mouseMove(viewport, QPoint(50, 40));
  ASSERT_TRUE(waitUntil([&] { return inputsAtPeer() == 1; }));
  const auto input = peer->lastReceivedAs<RemoteUserInputEvent>(NetworkMessageType::RemoteUserInputEvent);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->roomId(), kTeamRoom);
  EXPECT_EQ(input->masterUserId(), kAlice);
  EXPECT_EQ(input->slaveUserId(), kBob);
  // The factory hands over ownership of the event it creates, or null if the bytes cannot be read.
  std::unique_ptr<RemoteViewerInputEvent> event(RemoteViewerInputEvent::createFromByteArray(input->eventData()));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type(), RemoteViewerInputEvent::MouseEventType);
  EXPECT_EQ(event->viewerId(), kAlice);
  // In the sharer's logical pixels: bob's frames say 96 dpi.
  const double toRemote = 96.0 / viewport->logicalDpiX();
  EXPECT_EQ(static_cast<RemoteViewerMouseEvent*>(event.get())->mousePos(),
            QPoint(qRound(50 * toRemote), qRound(40 * toRemote)));

  // Withdrawn: the click stays here; the key press after the next grant is the next input.
  peer->sendToUser(kAlice, RemoteControlEnabledEvent(kBob, kTeamRoom, {kCarol}));
  // Each event carries the complete set of controllers and replaces the last one, so leaving alice
  // out withdraws her control. The click must wait until that has arrived.
  ASSERT_TRUE(waitUntil([&] { return !viewport->isRemoteControlEnabled(); }));
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(60, 40));
  peer->sendToUser(kAlice, RemoteControlEnabledEvent(kBob, kTeamRoom, {kAlice}));
  ASSERT_TRUE(waitUntil([&] { return viewport->isRemoteControlEnabled(); }));
  // Only a press, without a release, so exactly one more input is due. A total of 2 also shows
  // that the click above was not sent.
  QTest::keyPress(viewport, Qt::Key_A);
  ASSERT_TRUE(waitUntil([&] { return inputsAtPeer() == 2; }));
  const auto key = peer->lastReceivedAs<RemoteUserInputEvent>(NetworkMessageType::RemoteUserInputEvent);
  std::unique_ptr<RemoteViewerInputEvent> keyEvent(RemoteViewerInputEvent::createFromByteArray(key->eventData()));
  ASSERT_TRUE(keyEvent);
  EXPECT_EQ(keyEvent->type(), RemoteViewerInputEvent::KeyboardEventType);
}

TEST_F(RemoteScreenPaneTest, InputOnAPaneOfTheOwnScreenIsNeverSent) {
  RemoteScreenPaneImpl* own = makePane(kAlice, QSize(400, 300));
  RemoteScreenPaneImpl* bobs = makePane(kBob, QSize(400, 300));
  for (RemoteScreenPaneImpl* pane : {own, bobs}) showArea(pane, kPictureSize);
  summary()->setRemoteControlEnabled(kAlice, {kAlice});
  summary()->setRemoteControlEnabled(kBob, {kAlice});
  // Control is switched on for this pane too, so it is not a missing grant that keeps the input
  // back.
  ASSERT_TRUE(own->sharedScreenViewport()->isRemoteControlEnabled());
  QTest::mouseClick(own->sharedScreenViewport(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::keyClick(own->sharedScreenViewport(), Qt::Key_B);
  // Input on bob's pane does go out and serves as a marker: anything sent from the own pane would
  // have left before it.
  QTest::mouseMove(bobs->sharedScreenViewport(), QPoint(31, 31));
  // Accepts more than one, so that surplus input ends the wait and is then caught by the exact
  // count.
  ASSERT_TRUE(waitUntil([&] { return inputsAtPeer() >= 1; }));
  nextTurns();
  EXPECT_EQ(inputsAtPeer(), 1);
  EXPECT_EQ(peer->lastReceivedAs<RemoteUserInputEvent>(NetworkMessageType::RemoteUserInputEvent)->slaveUserId(), kBob);
}

}  // namespace
}  // namespace remote_screen_pane_test
