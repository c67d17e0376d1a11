// The profile's camera streamer over a stack logged in to the peer: the setting chooses the
// implementation and any change of the settings starts over; the experimental implementation
// encodes the virtual camera at the configured size and rate, sends packets only while somebody
// watches or the echo is on, keeps one encoder across repeated intercom changes, follows the echo
// switch with its preview listener and opens no camera while idle.
#include "tests/views/video_streamer/StreamerTestSupport.h"

#include "media/video/AvVideoEncodeThread.h"
#include "media/web_cam_kit/CameraListener.h"
#include "model/IntercomRoutesWatcher.h"
#include "model_types/UserIntercomSummary.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TransmitVideoFrameRequest.h"
#include "views/video_streamer/VideoStreamer.h"
#include "views/video_streamer/impl/VideoStreamerImpl.h"
#include "views/video_streamer/impl/VideoStreamerImplOld.h"

namespace camera_streamer_test {

using video_streamer_impl::CameraVideoFrameEncoder;
using video_streamer_impl::VideoStreamerConfig;
using video_streamer_impl::VideoStreamerImpl;
using video_streamer_impl::VideoStreamerImplOld;
using video_streamer_test::kCameraId;
using video_streamer_test::StreamerPeerTest;

constexpr short kPacketRequest = static_cast<short>(NetworkMessageType::TransmitVideoFrameRequest);

// The peer, the stack and the virtual camera come from the base fixture. This class adds the
// streamer, which each test creates itself, because some need settings stored before it exists and
// others check how it reacts to later ones.
class CameraStreamerTest : public StreamerPeerTest {
 protected:
  // Stores a complete configuration in the profile, so arguments left out fall back to H264, 30
  // frames per second and size number 10. In these tests number 10 gives frames of 300 by 200 and
  // number 4 gives 120 by 80, which is 30 by 20 per step.
  void useExperimental(VideoCodingFormat codec = VideoCodingFormat::H264, int framesPerSecond = 30, int sizeNumber = 10) {
    VideoStreamerConfig config;
    config.m_isUseNewVideoStreamer = true;
    config.m_videoCodingFormat = codec;
    config.setVideoFramesPerSecond(framesPerSecond);
    config.setVideoFrameSizeNumber(sizeNumber);
    config.saveTo(stack->viewContext->profile());
    // Lets the change of the profile be delivered, so callers can check the streamer's new
    // implementation directly after this call.
    view_util_test::nextTurns();
  }

  // The streamer was built on the stack's view context, so it has to go before the base class
  // takes the stack down.
  void TearDown() override {
    streamer.reset();
    StreamerPeerTest::TearDown();
  }

  // Null while the old implementation is active. Tests assert on the result or choose the
  // experimental setting first before they use it.
  VideoStreamerImpl* experimental() const { return qobject_cast<VideoStreamerImpl*>(streamer->implementation()); }

  std::unique_ptr<VideoStreamer> streamer;
};

TEST_F(CameraStreamerTest, TheSettingChoosesTheImplementationAndAnyChangeStartsOver) {
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  // A QPointer becomes null when its object is deleted. That proves a replacement better than
  // comparing addresses, since a new object may be placed where the old one was.
  QPointer<QObject> first = streamer->implementation();
  // Nothing has been stored yet, so this is the implementation chosen by the default settings.
  ASSERT_TRUE(qobject_cast<VideoStreamerImplOld*>(first.data()));

  useExperimental();
  EXPECT_TRUE(first.isNull());
  QPointer<QObject> second = streamer->implementation();
  ASSERT_TRUE(experimental());

  // Only the frame rate changes: a fresh implementation all the same.
  useExperimental(VideoCodingFormat::H264, 25);
  EXPECT_TRUE(second.isNull());
  ASSERT_TRUE(experimental());

  // Other sections of the profile leave it alone.
  QPointer<QObject> third = streamer->implementation();
  CameraConfig camera;
  camera.setCamera(kCameraId, video_streamer_test::kCameraName);
  camera.saveTo(stack->viewContext->profile());
  view_util_test::nextTurns();
  // The camera choice is saved to the same profile, but the streamer starts over only for its own
  // settings.
  EXPECT_EQ(streamer->implementation(), third.data());

  // A default configuration has the experimental switch off, so saving one leads back to the old
  // implementation.
  VideoStreamerConfig().saveTo(stack->viewContext->profile());
  view_util_test::nextTurns();
  EXPECT_TRUE(qobject_cast<VideoStreamerImplOld*>(streamer->implementation()));
}

TEST_F(CameraStreamerTest, EncodesTheCameraAtTheConfiguredSizeAndRateAndSendsEachPacket) {
  // Nobody watches in this test. The echo alone is the reason for sending, and without it no
  // packet would arrive below.
  setVideoEcho(true);
  useExperimental(VideoCodingFormat::H264, 30, 10);
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  ASSERT_TRUE(experimental());
  // The implementation exists, but the encoder is made only once there is something to stream.
  EXPECT_EQ(experimental()->encoder(), nullptr);

  setStreamSwitch(true);
  CameraVideoFrameEncoder* encoder = experimental()->encoder();
  ASSERT_NE(encoder, nullptr);
  ASSERT_NE(encoder->encodingListener(), nullptr);
  const CameraListenerConfig& listening = encoder->encodingListener()->config();
  // Size number 10 becomes 300 by 200, and the camera listener and the encoder must agree on it.
  EXPECT_EQ(listening.frameSize(), QSize(300, 200));
  EXPECT_DOUBLE_EQ(listening.frameRate().framesPerSecond(), 30.0);
  EXPECT_FALSE(listening.preCreateQImageHint());
  const av_media_kit::VideoEncoderConfig settings = encoder->encodeThread()->config();
  EXPECT_EQ(settings.framesPerSecond(), 30);
  EXPECT_EQ(settings.frameSize(), QSize(300, 200));
  EXPECT_EQ(settings.averageBitRate(), 23);
  // With 30 frames per second, 60 frames put two seconds between regular key frames.
  EXPECT_EQ(settings.gopSize(), 60);
  // B-frames refer to later frames and would hold packets back until those arrive, so live video
  // goes without them.
  EXPECT_EQ(settings.maxBFrames(), 0);
  // With the echo on this streamer gives the preview nothing.
  EXPECT_EQ(encoder->localListener(), nullptr);

  // Each round of waiting delivers one more frame, because encoding runs on its own thread and
  // need not yield a packet for each frame straight away.
  ASSERT_TRUE(waitUntil([&] { return deliverFrames(1) && peer->receivedCount(kPacketRequest) >= 2; }));
  const auto sent = peer->lastReceivedAs<TransmitVideoFrameRequest>(kPacketRequest);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->videoFrame().videoCodingFormat(), VideoCodingFormat::H264);
  EXPECT_FALSE(sent->videoFrame().encodedData().isEmpty());
  // Any of the received packets may be the key frame. The one read above is merely the latest and
  // is usually not the first of its group.
  bool sawKeyFrame = false;
  for (const auto& message : peer->receivedMessages(kPacketRequest))
    sawKeyFrame |= static_cast<const TransmitVideoFrameRequest&>(*message).videoFrame().isKeyFrame();
  EXPECT_TRUE(sawKeyFrame);

  setStreamSwitch(false);
  EXPECT_EQ(experimental()->encoder(), nullptr);
  // The encoder is gone as soon as the switch is off, whereas the camera stops a little later and
  // has to be waited for.
  EXPECT_TRUE(waitUntil([&] { return !camera->isCapturing(kCameraId); }));
}

TEST_F(CameraStreamerTest, PacketsWaitForAWatcherAndOneEncoderServesRepeatedChanges) {
  useExperimental(VideoCodingFormat::VP9, 15, 4);
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  setStreamSwitch(true);
  CameraVideoFrameEncoder* encoder = experimental()->encoder();
  ASSERT_NE(encoder, nullptr);
  // The echo is off: the preview listens beside the encoder.
  ASSERT_NE(encoder->localListener(), nullptr);
  // The preview paints its frames and asks for a ready QImage; the listener that feeds the encoder
  // leaves the hint off.
  EXPECT_TRUE(encoder->localListener()->config().preCreateQImageHint());
  LocalCameraVideoFrameHolder* holder = LocalCameraVideoFrameHolder::instance(stack->viewContext);
  // Shows that frames really flow through the preview. Otherwise the count of zero packets below
  // could simply mean that the camera gave nothing.
  ASSERT_TRUE(waitUntil([&] { return deliverFrames(1) && !holder->videoFrame().isNull(); }));
  EXPECT_EQ(holder->videoFrame().size(), QSize(120, 80));
  // The absence of packets can't be waited for, so five more frames are delivered with event loop
  // turns between them, giving a wrongly sent packet the chance to arrive.
  for (int i = 0; i < 5; ++i) {
    deliverFrames(1);
    view_util_test::nextTurns();
  }
  EXPECT_EQ(peer->receivedCount(kPacketRequest), 0);

  // Another room to stream to: the same encoder goes on.
  stack->model()->roomPool()->getOrCreateCRoom(kSideRoom)->intercomState()->setVideoStreamEnabled(true);
  // The pointer is the one from before, so streaming to a second room neither restarts the encoder
  // nor interrupts the stream.
  EXPECT_EQ(experimental()->encoder(), encoder);

  // The peer reports Bob with the team room in his summary, which gives this stream a watcher.
  peer->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {}, FlatSet<qint64>{kTeamRoom}, {}));
  // The route is awaited first, so that a failure tells whether the watcher was not noticed or the
  // packets did not go out.
  ASSERT_TRUE(waitUntil([&] { return IntercomRoutesWatcher::instance(stack->model())->hasVideoRoute(); }));
  ASSERT_TRUE(waitUntil([&] { return deliverFrames(1) && peer->receivedCount(kPacketRequest) >= 1; }));
  EXPECT_EQ(peer->lastReceivedAs<TransmitVideoFrameRequest>(kPacketRequest)->videoFrame().videoCodingFormat(),
            VideoCodingFormat::VP9);
}

TEST_F(CameraStreamerTest, AnEncoderErrorBringsAFreshEncoderAtOnce) {
  useExperimental();
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  setStreamSwitch(true);
  QPointer<CameraVideoFrameEncoder> failed = experimental()->encoder();
  ASSERT_FALSE(failed.isNull());
  // Qt signals are public, so the test can raise the error itself without breaking a real encoder.
  emit failed->errorOccured();
  EXPECT_NE(experimental()->encoder(), nullptr);
  // Both pointers are compared while the old encoder is either still alive or already null in the
  // QPointer, so a reused address can't hide the replacement.
  EXPECT_NE(experimental()->encoder(), failed.data());
  // The old encoder was the sender of the signal, so its deletion may come later and is waited
  // for, while its successor is already in place.
  EXPECT_TRUE(waitUntil([&] { return failed.isNull(); }));
  EXPECT_NE(experimental()->encoder()->encodingListener(), nullptr);
}

TEST_F(CameraStreamerTest, ThePreviewListenerFollowsTheEchoSwitch) {
  useExperimental();
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  setStreamSwitch(true);
  // The same encoder is asked through the whole test. Only its preview listener comes and goes
  // with the echo, and each switch takes effect before the next line.
  CameraVideoFrameEncoder* encoder = experimental()->encoder();
  ASSERT_NE(encoder, nullptr);
  EXPECT_NE(encoder->localListener(), nullptr);
  setVideoEcho(true);
  EXPECT_EQ(encoder->localListener(), nullptr);
  setVideoEcho(false);
  EXPECT_NE(encoder->localListener(), nullptr);
}

TEST_F(CameraStreamerTest, ChangingTheCameraWhileIdleOpensNoCamera) {
  useExperimental();
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  CameraConfig cameraConfig;
  cameraConfig.setCamera(kCameraId, video_streamer_test::kCameraName);
  cameraConfig.saveTo(stack->viewContext->profile());
  view_util_test::nextTurns();
  EXPECT_EQ(experimental()->encoder(), nullptr);
  // The start count is checked and not just the present state, so even a camera opened and closed
  // again in between would be noticed.
  EXPECT_EQ(camera->startCount(kCameraId), 0);

  // While streaming, a new camera choice brings a new encoder.
  setStreamSwitch(true);
  QPointer<CameraVideoFrameEncoder> before = experimental()->encoder();
  ASSERT_FALSE(before.isNull());
  cameraConfig.setCamera(QStringLiteral("DefaultCameraDevice"), QStringLiteral("Default"));
  cameraConfig.saveTo(stack->viewContext->profile());
  view_util_test::nextTurns();
  // The old encoder is bound to the camera it was made for, so another choice replaces it instead
  // of redirecting it.
  EXPECT_NE(experimental()->encoder(), before.data());
  EXPECT_NE(experimental()->encoder(), nullptr);
  EXPECT_TRUE(waitUntil([&] { return before.isNull(); }));
}

TEST_F(CameraStreamerTest, WithoutACameraStreamingMakesAnEncoderThatCapturesNothing) {
  // Unplugged before the streamer exists, so no camera is found at any point of this test.
  camera->unplug(kCameraId);
  useExperimental();
  streamer = std::make_unique<VideoStreamer>(stack->viewContext, nullptr);
  setStreamSwitch(true);
  CameraVideoFrameEncoder* encoder = experimental()->encoder();
  // The encoder object is made even without a camera, but both of its listeners and its encoding
  // thread are null. Code that asks an encoder for these parts has to expect that.
  ASSERT_NE(encoder, nullptr);
  EXPECT_EQ(encoder->encodingListener(), nullptr);
  EXPECT_EQ(encoder->encodeThread(), nullptr);
  EXPECT_EQ(encoder->localListener(), nullptr);
}

}  // namespace camera_streamer_test
