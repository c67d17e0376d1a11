// The layered camera streamer over a profile stack logged in to the peer: it starts and stops
// with the room's stream switch, sends only while somebody watches or the echo is on, always feeds
// the preview, chooses the layers it sends, keeps to its limit of frames in flight and climbs its
// quality ladder down and up as the clock moves.
#include "tests/views/video_streamer/StreamerTestSupport.h"

#include "core/time/UtcClock.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/web_cam_kit/CameraListener.h"
#include "model/IntercomRoutesWatcher.h"
#include "views/video_streamer/impl/VideoStreamerImplOld.h"
#include "model_types/UserIntercomSummary.h"
#include "protocol/NetworkMessageType.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/TransmitSvcVideoFrameRequest.h"
#include "protocol/TransmitSvcVideoFrameResponse.h"
#include "view_util/LocalCameraVideoFrameHolder.h"

namespace video_streamer_impl {

// Reaches the streamer's private steps, which the network and the encoder drive in real use.
class VideoStreamerImplOldProbe {
 public:
  explicit VideoStreamerImplOldProbe(VideoStreamerImplOld* streamer) : m_streamer(streamer) {}
  void frameEncoded(const EncodedVideoFrame& frame) { m_streamer->onFrameEncoded(frame); }
  void networkMessage(const NetworkMessage& message) { m_streamer->onNetworkMessage(message); }
  void decrease() { m_streamer->tryDecreaseQuality(); }
  void increase() { m_streamer->tryIncreaseQuality(); }
  void resetStats() { m_streamer->resetStats(); }
  void setSkippedLayers(int count) { m_streamer->m_skippedLayers = count; }
  void addInFlight(qint32 requestId, qint64 sendTime) {
    m_streamer->m_framesInFlight.append(VideoStreamerImplOld::VideoFrameTransitionTimings{requestId, sendTime, 0});
  }

 private:
  VideoStreamerImplOld* m_streamer;
};

}  // namespace video_streamer_impl

namespace layered_streamer_test {

using video_streamer_impl::VideoStreamerImplOld;
using video_streamer_impl::VideoStreamerImplOldProbe;
using video_streamer_test::StreamerPeerTest;

constexpr short kSvcRequest = static_cast<short>(NetworkMessageType::TransmitSvcVideoFrameRequest);

EncodedVideoFrame framesOfLayers(int layerCount, unsigned sequenceNumber = 7) {
  QList<EncodedVideoFrameSVCLayer> layers;
  for (int i = 0; i < layerCount; ++i) {
    const int scale = 1 << i;
    layers.append(EncodedVideoFrameSVCLayer(QSize(320 * scale, 180 * scale), 100u * scale,
                                            QByteArray(16 * scale, char('a' + i))));
  }
  return EncodedVideoFrame(VideoCodecType::VP9, sequenceNumber, QSize(1280, 720), layers, true);
}

class LayeredStreamerTest : public StreamerPeerTest {
 protected:
  VideoStreamerImplOld* makeStreamer() { return new VideoStreamerImplOld(stack->viewContext, stack->mainWidget()); }

  QSharedPointer<const TransmitSvcVideoFrameRequest> lastSent() const {
    return peer->lastReceivedAs<TransmitSvcVideoFrameRequest>(kSvcRequest);
  }
};

TEST_F(LayeredStreamerTest, StartsAtTheTopWithTheSwitchSendsCameraFramesAndStopsWithIt) {
  setVideoEcho(true);
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  EXPECT_FALSE(streamer->encoder()->isStarted());
  EXPECT_EQ(streamer->cameraListener(), nullptr);

  setStreamSwitch(true);
  ASSERT_TRUE(streamer->encoder()->isStarted());
  ASSERT_NE(streamer->cameraListener(), nullptr);
  EXPECT_EQ(streamer->encoder()->config(), VideoStreamerImplOld::topConfig());
  EXPECT_EQ(streamer->encoder()->config().toString(), VideoStreamerImplOld::topConfig().toString());
  EXPECT_EQ(streamer->cameraListener()->config().frameSize(), QSize(1280, 720));

  // The pool keeps only the newest picture per listener: hand them over one at a time.
  ASSERT_TRUE(waitUntil([&] { return deliverFrames(1) && peer->receivedCount(kSvcRequest) >= 3; }));
  const auto sent = lastSent();
  ASSERT_TRUE(sent);
  ASSERT_FALSE(sent->svcVideoFrame().layers().isEmpty());
  EXPECT_LE(sent->svcVideoFrame().layers().size(), 3);
  EXPECT_EQ(sent->svcVideoFrame().layers().last().resolution(), QSize(1280, 720));
  EXPECT_EQ(sent->svcVideoFrame().originalSize(), QSize(1280, 720));
  // The peer acknowledges each frame: none stays in flight.
  EXPECT_TRUE(waitUntil([&] { return streamer->framesInFlightCount() == 0; }));
  EXPECT_FALSE(LocalCameraVideoFrameHolder::instance(stack->viewContext)->videoFrame().isNull());

  setStreamSwitch(false);
  EXPECT_FALSE(streamer->encoder()->isStarted());
  EXPECT_EQ(streamer->cameraListener(), nullptr);
  EXPECT_TRUE(waitUntil([&] { return !camera->isCapturing(video_streamer_test::kCameraId); }));
}

TEST_F(LayeredStreamerTest, SendsOnlyWhileSomebodyWatchesButAlwaysFeedsThePreview) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  setStreamSwitch(true);
  LocalCameraVideoFrameHolder* holder = LocalCameraVideoFrameHolder::instance(stack->viewContext);
  ASSERT_TRUE(deliverFrames(3));
  ASSERT_TRUE(waitUntil([&] { return !holder->videoFrame().isNull(); }));
  view_util_test::nextTurns();
  EXPECT_EQ(peer->receivedCount(kSvcRequest), 0);

  // Bob watches the room alice streams to.
  peer->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {}, FlatSet<qint64>{kTeamRoom}, {}));
  ASSERT_TRUE(waitUntil([&] { return IntercomRoutesWatcher::instance(stack->model())->hasVideoRoute(); }));
  EXPECT_TRUE(waitUntil([&] { return deliverFrames(1) && peer->receivedCount(kSvcRequest) >= 1; }));
}

TEST_F(LayeredStreamerTest, SendsTheSmallestLayersThatAreNotSkipped) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  struct Case {
    int layers;
    int skipped;
    qsizetype sentLayers;
  };
  const Case cases[] = {{3, 0, 3}, {3, 1, 2}, {3, 2, 1}, {2, 2, 1}, {1, 2, 1}, {1, 0, 1}};
  int expectedCount = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 layers, %2 skipped").arg(c.layers).arg(c.skipped).toStdString());
    probe.setSkippedLayers(c.skipped);
    probe.frameEncoded(framesOfLayers(c.layers));
    ++expectedCount;
    ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(kSvcRequest) == expectedCount; }));
    const auto sent = lastSent();
    ASSERT_EQ(sent->svcVideoFrame().layers().size(), c.sentLayers);
    EXPECT_EQ(sent->svcVideoFrame().layers().first().resolution(), QSize(320, 180));
    EXPECT_EQ(sent->svcVideoFrame().sequenceNumber(), 7);
  }
  // A frame without layers holds no picture: nothing goes out.
  ASSERT_TRUE(waitUntil([&] { return streamer->framesInFlightCount() == 0; }));
  probe.frameEncoded(EncodedVideoFrame(VideoCodecType::VP9, 8, QSize(1280, 720), {}, false));
  EXPECT_EQ(streamer->framesInFlightCount(), 0);
  view_util_test::nextTurns();
  EXPECT_EQ(peer->receivedCount(kSvcRequest), expectedCount);
}

TEST_F(LayeredStreamerTest, KeepsToThirtyFramesInFlightUntilTheConnectionChanges) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  // Requests the peer never saw, so they stay unanswered.
  for (int i = 0; i < 30; ++i) probe.addInFlight(-1000 - i, UtcClock::nowMillis());
  probe.frameEncoded(framesOfLayers(1));
  EXPECT_EQ(streamer->framesInFlightCount(), 31);
  probe.frameEncoded(framesOfLayers(1));
  EXPECT_EQ(streamer->framesInFlightCount(), 31);
  ASSERT_TRUE(waitUntil([&] { return streamer->framesInFlightCount() == 30; }));
  EXPECT_EQ(peer->receivedCount(kSvcRequest), 1);

  probe.networkMessage(TransmitSvcVideoFrameResponse(424242, UtcClock::nowMillis()));
  EXPECT_EQ(streamer->framesInFlightCount(), 30);
  EXPECT_EQ(streamer->statsWindowSize(), 1);

  // The server drops the connection: the answers to those requests never come, and the streamer
  // forgets them as the connection's state changes.
  for (const quint64 connectionId : peer->connectionsOfUser(kAlice)) peer->dropConnection(connectionId);
  ASSERT_TRUE(waitUntil([&] { return stack->network()->networkState().isOfflineOrServerUnreachable(); }));
  EXPECT_EQ(streamer->framesInFlightCount(), 0);
  stack->network()->logout();
  stack->network()->login();
  ASSERT_TRUE(waitUntil([&] { return stack->network()->isLoggedIn(); }));
  probe.frameEncoded(framesOfLayers(1));
  EXPECT_TRUE(waitUntil([&] { return peer->receivedCount(kSvcRequest) == 2; }));
}

class LayeredStreamerClockTest : public LayeredStreamerTest {
 protected:
  void SetUp() override {
    LayeredStreamerTest::SetUp();
    clock = std::make_unique<ManualUtcClock>(UtcClock::nowMillis());
  }
  void TearDown() override {
    clock.reset();
    LayeredStreamerTest::TearDown();
  }
  std::unique_ptr<ManualUtcClock> clock;
};

struct LadderStep {
  int skipped;
  QSize size;
  unsigned bitrate;
};

void expectStep(VideoStreamerImplOld* streamer, const LadderStep& step) {
  EXPECT_EQ(streamer->skippedLayers(), step.skipped);
  EXPECT_EQ(streamer->encoder()->config().frameSize(), step.size);
  EXPECT_EQ(streamer->encoder()->config().targetBitrate(), step.bitrate);
}

TEST_F(LayeredStreamerClockTest, CongestionDropsLayersThenHalvesDownToTheFloorAndCalmClimbsBack) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  const QSize top(1280, 720);
  const QSize small(213, 120);
  const QSize floor(214, 120);
  const LadderStep down[] = {{1, top, 1500},   {2, top, 1500},   {1, small, 750}, {2, small, 750},
                             {1, floor, 375},  {2, floor, 375},  {1, floor, 187}, {2, floor, 187},
                             {1, floor, 128},  {2, floor, 128}};
  int index = 0;
  for (const LadderStep& step : down) {
    SCOPED_TRACE("down " + std::to_string(index++));
    clock->advance(3000);
    probe.decrease();
    expectStep(streamer.get(), step);
    // Too soon after a step: nothing changes.
    clock->advance(2999);
    probe.decrease();
    expectStep(streamer.get(), step);
  }
  // At the floor nothing is left to step: one layer stays skipped.
  clock->advance(3000);
  probe.decrease();
  expectStep(streamer.get(), {1, floor, 128});

  // The last sign of congestion blocks climbing for 10 s.
  clock->advance(9999);
  probe.increase();
  expectStep(streamer.get(), {1, floor, 128});
  const LadderStep up[] = {{0, floor, 128}, {1, floor, 256},  {0, floor, 256},  {1, floor, 512}, {0, floor, 512},
                           {1, floor, 1024}, {0, floor, 1024}, {1, floor, 1500}, {0, floor, 1500}};
  clock->advance(1);
  index = 0;
  for (const LadderStep& step : up) {
    SCOPED_TRACE("up " + std::to_string(index++));
    probe.increase();
    expectStep(streamer.get(), step);
    clock->advance(4999);
    probe.increase();
    expectStep(streamer.get(), step);
    clock->advance(1);
  }
  // The top size is never reached again: nothing is left to step up to.
  probe.increase();
  expectStep(streamer.get(), {1, floor, 1500});
}

TEST_F(LayeredStreamerClockTest, TheThirtySecondAcknowledgementMeasuresAndTheThirtyThirdMaySteps) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  clock->advance(3000);
  const qint64 start = UtcClock::nowMillis();
  // The server's intervals are twice the send intervals: delay growth 1.0.
  for (int i = 0; i < 33; ++i) probe.addInFlight(-2000 - i, start + 50 * i);
  for (int i = 0; i < 31; ++i) probe.networkMessage(TransmitSvcVideoFrameResponse(-2000 - i, start + 100 * i));
  EXPECT_EQ(streamer->delayGrowth(), 0.0);
  probe.networkMessage(TransmitSvcVideoFrameResponse(-2031, start + 100 * 31));
  EXPECT_DOUBLE_EQ(streamer->delayGrowth(), 1.0);
  EXPECT_EQ(streamer->skippedLayers(), 0);
  probe.networkMessage(TransmitSvcVideoFrameResponse(-2032, start + 100 * 32));
  EXPECT_DOUBLE_EQ(streamer->delayGrowth(), 1.0);
  EXPECT_EQ(streamer->statsWindowSize(), 32);
  EXPECT_EQ(streamer->skippedLayers(), 1);
}

// The pauses between quality steps and the age of the statistics are time that passed, whatever
// the wall clock shows meanwhile.
TEST_F(LayeredStreamerClockTest, AChangeOfTheWallClockNeitherHastensAStepNorResetsTheStatistics) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  const QSize top(1280, 720);
  clock->advance(3000);
  probe.decrease();
  expectStep(streamer.get(), {1, top, 1500});
  clock->set(clock->now() + 86'400'000);
  probe.decrease();
  expectStep(streamer.get(), {1, top, 1500});
  clock->set(clock->now() - 86'400'000 - 3'600'000);
  clock->advance(3000);
  probe.decrease();
  expectStep(streamer.get(), {2, top, 1500});

  probe.frameEncoded(framesOfLayers(3));
  ASSERT_TRUE(waitUntil([&] { return streamer->statsWindowSize() == 1; }));
  clock->set(clock->now() + 86'400'000);
  probe.frameEncoded(framesOfLayers(3));
  EXPECT_EQ(streamer->statsWindowSize(), 1) << "a frame sent at once after the last, the clock set a day ahead";
}

TEST_F(LayeredStreamerClockTest, SendIntervalsOfZeroLeaveTheEstimateAlone) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  VideoStreamerImplOldProbe probe(streamer.get());
  const qint64 start = UtcClock::nowMillis();
  for (int i = 0; i < 33; ++i) probe.addInFlight(-3000 - i, start);
  for (int i = 0; i < 33; ++i) probe.networkMessage(TransmitSvcVideoFrameResponse(-3000 - i, start + 10 * i));
  EXPECT_EQ(streamer->delayGrowth(), 0.0);
  EXPECT_EQ(streamer->statsWindowSize(), 32);
}

}  // namespace layered_streamer_test

namespace layered_streamer_test {

TEST_F(LayeredStreamerTest, AnotherStreamingChangeWhileStreamingSendsAllLayersAgainAtTheSameQuality) {
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  setStreamSwitch(true);
  ASSERT_TRUE(streamer->encoder()->isStarted());
  VideoStreamerImplOldProbe probe(streamer.get());
  const VideoStreamEncoderConfig lower(VideoCodecType::VP9, QSize(640, 360), 20.0, 750, 3000, true, false);
  ASSERT_TRUE(streamer->encoder()->setConfig(lower));
  probe.setSkippedLayers(2);
  stack->model()->roomPool()->getOrCreateCRoom(kSideRoom)->intercomState()->setVideoStreamEnabled(true);
  EXPECT_EQ(streamer->skippedLayers(), 0);
  EXPECT_EQ(streamer->encoder()->config(), lower);
  CameraListener* listener = streamer->cameraListener();
  EXPECT_NE(listener, nullptr);

  // Stopped and started again: from the top.
  stack->model()->roomPool()->getOrCreateCRoom(kSideRoom)->intercomState()->setVideoStreamEnabled(false);
  setStreamSwitch(false);
  EXPECT_FALSE(streamer->encoder()->isStarted());
  setStreamSwitch(true);
  EXPECT_EQ(streamer->encoder()->config(), VideoStreamerImplOld::topConfig());
}

TEST_F(LayeredStreamerTest, WithoutACameraTheEncoderStopsAgain) {
  camera->unplug(video_streamer_test::kCameraId);
  std::unique_ptr<VideoStreamerImplOld> streamer(makeStreamer());
  setStreamSwitch(true);
  EXPECT_FALSE(streamer->encoder()->isStarted());
  EXPECT_EQ(streamer->cameraListener(), nullptr);
}

}  // namespace layered_streamer_test
