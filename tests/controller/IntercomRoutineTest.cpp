// The intercom routine and the camera frame handlers against the protocol peer over real TLS: the
// switches of a room reach the server and the voice link, the server's summaries, snapshots and
// camera frames reach the runtime users, frames are decoded per sender and paced evenly; the
// handlers and the pacer on their own under a clock that the test moves.
#include <gtest/gtest.h>

#include <QPointer>

#include "ControllerFixture.h"
#include "controller/impl/IntercomInteractionRoutine.h"
#include "controller/impl/VideoDecoderStreamHandler.h"
#include "controller/impl/VideoFrameEventHandler.h"
#include "controller/impl/VideoFrameSpacingAverager.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "media/video/AvVideoDecodeThread.h"
#include "media/video/EncodedVideoFrame.h"
#include "model/CRoom.h"
#include "model/CUser.h"
#include "model/IntercomState.h"
#include "model/RoomPool.h"
#include "model/UserPool.h"
#include "model_types/QueldaVideoFrame.h"
#include "model_types/SvcVideoFrame.h"
#include "media/voice_engine/VoipStats.h"
#include "network/NetworkIntercomSummary.h"
#include "network/NetworkTrafficStats.h"
#include "network/RequestWatcher.h"
#include "network/ServerCertificateRefusal.h"
#include "network/ServerInfo.h"
#include "network/TcpConnectionError.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/VideoFrameEvent.h"
#include "support/LogCapture.h"
#include "support/PlainPictures.h"
#include "tests/media/video/VideoTestEncoders.h"

using controller_impl::IntercomInteractionRoutine;
using controller_impl::VideoDecoderStreamHandler;
using controller_impl::VideoFrameEventHandler;
using controller_impl::VideoFrameSpacingAverager;

namespace {

// The colour checks below read pixel (32, 24), the middle of this size, so a change here has to
// move that point as well.
const QSize kFrameSize(64, 48);

// The real network, with every intercom summary handed to it kept for the test.
class RecordingNetwork : public Network {
 public:
  // Relays signal to signal, so whoever connects to this object hears what the real network emits.
  // A signal of Network that is not connected here compiles without complaint but never reaches
  // the controller under test.
  explicit RecordingNetwork(Network* inner) : Network(nullptr), m_inner(inner) {
    connect(inner, &Network::networkMessage, this, &Network::networkMessage);
    connect(inner, &Network::networkStateChanged, this, &Network::networkStateChanged);
    connect(inner, &Network::voipStatsChanged, this, &Network::voipStatsChanged);
    connect(inner, &Network::loginStatusChanged, this, &Network::loginStatusChanged);
    connect(inner, &Network::requestWatcherCreated, this, &Network::requestWatcherCreated);
    connect(inner, &Network::nextAudioFrameIsReadyToBeRecorded, this, &Network::nextAudioFrameIsReadyToBeRecorded);
    connect(inner, &Network::showLoginDialogRequested, this, &Network::showLoginDialogRequested);
    connect(inner, &Network::networkTrafficStatsChanged, this, &Network::networkTrafficStatsChanged);
    connect(inner, &Network::serverCertificateRefused, this, &Network::serverCertificateRefused);
  }

  const NetworkState& networkState() const override { return m_inner->networkState(); }
  const ServerInfo& serverInfo() const override { return m_inner->serverInfo(); }
  bool isLoggedIn() const override { return m_inner->isLoggedIn(); }
  void login() override { m_inner->login(); }
  void logout() override { m_inner->logout(); }
  void onApplicationStateChanged(Qt::ApplicationState state) override { m_inner->onApplicationStateChanged(state); }
  bool showLoginDialogIfNeeded() override { return m_inner->showLoginDialogIfNeeded(); }
  qint64 myUserId() const override { return m_inner->myUserId(); }
  bool isCloudModeEnabled() const override { return m_inner->isCloudModeEnabled(); }
  RequestWatcher* sendUserTriggeredRequest(const Request& request, QObject* source) override {
    return m_inner->sendUserTriggeredRequest(request, source);
  }
  RequestWatcher* sendWatchedRequest(const Request& request) override { return m_inner->sendWatchedRequest(request); }
  void sendToServer(const NetworkMessage& message) override { m_inner->sendToServer(message); }
  // The record is written before the call goes on, so a summary is already in the list when
  // anything that the inner network sets off looks at it.
  void setNetworkIntercomSummary(const NetworkIntercomSummary& summary) override {
    summaries.append(summary);
    m_inner->setNetworkIntercomSummary(summary);
  }
  const QList<TcpConnectionError>& lastTcpConnectionErrors() const override {
    return m_inner->lastTcpConnectionErrors();
  }
  const VoipStats& voipStats() const override { return m_inner->voipStats(); }
  const NetworkTrafficStats& networkTrafficStats() const override { return m_inner->networkTrafficStats(); }
  const ServerCertificateRefusal& lastServerCertificateRefusal() const override {
    return m_inner->lastServerCertificateRefusal();
  }
  bool askToTrustChangedServerCertificate() override { return m_inner->askToTrustChangedServerCertificate(); }

  // In the order handed over, repeats included, and never cleared. What the synchronisation caused
  // therefore stands in front of what a test causes.
  QList<NetworkIntercomSummary> summaries;

 private:
  // Not owned. It has to outlive this object, since each override goes straight through the
  // pointer without a check.
  Network* m_inner;
};

// One profile as TestClient builds it, with the recording network in front of the real one.
class IntercomClient {
 public:
  // Each object takes raw pointers to the ones made before it: the model and the controller's
  // needs get the recording network, not the real one, which is what puts the recorder in the
  // path. The pins and the database lie in this client's own temporary directory, so each client
  // begins with an empty profile.
  IntercomClient(const HostPort& server, const QString& userName) {
    networkNeeds = std::make_unique<TestNetworkNeeds>(m_dir.filePath(QStringLiteral("pins.ini")));
    networkNeeds->loginSettings = UserLoginSettings(server.host(), server.port(), userName, kPassword);
    realNetwork.reset(Network::createImpl(networkNeeds.get(), nullptr));
    network = std::make_unique<RecordingNetwork>(realNetwork.get());
    auto* database = new StorageImpl(m_dir.filePath(QStringLiteral("profile/") + StorageImpl::databaseFileName()), nullptr);
    auto* engine = new engine_impl::EngineImpl(StorageCache::createImpl(database, nullptr), nullptr);
    model = std::make_unique<Model>(userName, ModelConfig(70000), engine, network.get());
    needs = std::make_unique<TestControllerNeeds>(model.get(), network.get());
    controller.reset(Controller::createInstance(needs.get()));
    // The controller is also the context object, so the connection ends with it and the lambda
    // cannot run once the controller is gone. Connecting here, before any login, keeps the first
    // progress report from being missed.
    QObject::connect(controller.get(), &Controller::syncProgressInfoChanged, controller.get(),
                     [this] { progress.append(controller->syncProgressInfo()); });
  }

  // Takes things down in the reverse order of construction, because each one holds raw pointers to
  // those made earlier. The body is needed for the directory too: m_dir is declared last and so
  // would be destroyed first, under objects that were given paths inside it.
  ~IntercomClient() {
    controller.reset();
    needs.reset();
    model.reset();
    network.reset();
    realNetwork.reset();
  }

  // Searches the whole progress history instead of its last entry, so a finished synchronisation
  // counts even if another report followed it. For the same reason it suits the first login of a
  // client: the history is not cleared, and an earlier success would end the wait at once.
  bool loginAndSync() {
    network->login();
    return waitUntil([&] {
      for (const SyncProgressInfo& info : progress) {
        if (!info.isInProgress() && info.progress() == 1.0) return true;
      }
      return false;
    }, 20'000);
  }

  // Found through the QObject tree, so the routine must be a descendant of the controller. The
  // result is null when there is none, which SetUp() checks once for all tests.
  IntercomInteractionRoutine* routine() const { return controller->findChild<IntercomInteractionRoutine*>(); }
  // Asking creates the room when the pool lacks it, so a wrong id gives a fresh room with its own
  // switches and not a null pointer.
  IntercomState* intercom(qint64 roomId) const { return model->roomPool()->getOrCreateCRoom(roomId)->intercomState(); }
  CUser* user(qint64 userId) const { return model->userPool()->getOrCreateCUser(userId); }
  // An empty record gives a default summary, which looks the same as one that was handed over.
  // Where that difference matters, check the list first.
  NetworkIntercomSummary lastSummary() const {
    return network->summaries.isEmpty() ? NetworkIntercomSummary() : network->summaries.last();
  }

  std::unique_ptr<TestNetworkNeeds> networkNeeds;
  std::unique_ptr<Network> realNetwork;
  std::unique_ptr<RecordingNetwork> network;
  std::unique_ptr<Model> model;
  std::unique_ptr<TestControllerNeeds> needs;
  std::unique_ptr<Controller> controller;
  QList<SyncProgressInfo> progress;

 private:
  QTemporaryDir m_dir;
};

// The four sets share one type, so the compiler cannot catch a swap. In order they are the rooms
// to hear, to talk to, to watch and to stream the camera to.
UserIntercomSummary summaryOf(qint64 userId, FlatSet<qint64> listen, FlatSet<qint64> talk, FlatSet<qint64> watch,
                              FlatSet<qint64> stream) {
  return UserIntercomSummary(userId, listen, talk, watch, stream);
}

// The cast holds because the peer is asked for this one message type. The requests are copied out,
// so the list stays as it was while further messages come in.
QList<SetUserIntercomSummaryRequest> setRequests(const ProtocolPeer& peer) {
  QList<SetUserIntercomSummaryRequest> requests;
  for (const auto& message : peer.receivedMessages(NetworkMessageType::SetUserIntercomSummaryRequest))
    requests.append(static_cast<const SetUserIntercomSummaryRequest&>(*message));
  return requests;
}

// The caller names the codec, and it has to match the encoder that made the packet: the handler
// chooses its decoder by this format. Timestamps, time base and extra data are taken from the
// packet unchanged.
QueldaVideoFrame queldaFrameOf(const av_media_kit::VideoPacket& packet, VideoCodingFormat format) {
  return QueldaVideoFrame(format, packet.data(), packet.streamIndex(), packet.isKeyFrame(), packet.duration(),
                          packet.presentationTimestamp(), packet.decompressionTimestamp(), packet.timeBase(),
                          packet.extraData().toByteArray());
}

// Alice shares the team room with Bob and the side room with Carol. A test can thus give one of
// them a route without touching the room of the other.
class IntercomRoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = peerOfAliceBobAndCarol();
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kCarol});
    ASSERT_TRUE(peer->start());
    alice = std::make_unique<IntercomClient>(peer->serverAddress(), QStringLiteral("alice"));
    // The first flag is the voice echo and the third the video echo. Both are off before the
    // login, so the far-end flag depends on other users alone and Alice's own frames are not shown
    // unless a test turns an echo on.
    alice->needs->settings = UserSessionSettings(false, false, false);
    ASSERT_TRUE(alice->loginAndSync());
    ASSERT_NE(alice->routine(), nullptr);
  }

  // Polls, because a summary crosses the TLS connection before the peer holds it. The four route
  // sets are compared one by one; the user id inside the expected summary plays no part, as the
  // first argument picks the user.
  bool waitForPeerSummary(qint64 userId, const UserIntercomSummary& expected) {
    return waitUntil([&] {
      const UserIntercomSummary actual = peer->userIntercomSummary(userId);
      return actual.roomIdsToReceiveAudioFrom() == expected.roomIdsToReceiveAudioFrom() &&
             actual.roomIdsToStreamAudioTo() == expected.roomIdsToStreamAudioTo() &&
             actual.roomIdsToReceiveCameraFrom() == expected.roomIdsToReceiveCameraFrom() &&
             actual.roomIdsToStreamCameraTo() == expected.roomIdsToStreamCameraTo();
    });
  }

  // Declared first and so destroyed last: the client goes before the peer, and the trust in the
  // test authority stays in force for as long as either can still use a connection.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<IntercomClient> alice;
};

}  // namespace

// Nothing is switched on in this test, so what arrives at the peer comes from the login and
// synchronisation in SetUp() alone.
TEST_F(IntercomRoutineTest, TheSynchronisationAnnouncesTheRoutesAndAsksForEveryonesSummaries) {
  EXPECT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::UserIntercomSummariesRequest) >= 1; }));
  ASSERT_TRUE(waitUntil([&] { return !setRequests(*peer).isEmpty(); }));
  const SetUserIntercomSummaryRequest request = setRequests(*peer).last();
  EXPECT_TRUE(request.listenInRoomIds().isEmpty());
  EXPECT_TRUE(request.streamVideoToRoomIds().isEmpty());
  // Nobody listens or talks: the voice link is told to stay down.
  ASSERT_FALSE(alice->network->summaries.isEmpty());
  // The check before this one matters, since lastSummary() would give a default object for an
  // empty record and prove nothing about the routine.
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(false, false, false));
}

// The three flags of the network summary are listening, talking and whether somebody at the far
// end listens. The test walks the third through its cases: nobody, another user, nobody again,
// then the own echo.
TEST_F(IntercomRoutineTest, ListeningAndTalkingReachTheServerAndTheVoiceLinkWithTheFarEndListener) {
  alice->intercom(kTeamRoom)->setListenEnabled(true);
  // Checked without a wait: a switch reaches the voice link within the call, on this thread. The
  // copy at the server needs the wait that follows.
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(true, false, false));
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {kTeamRoom}, {}, {}, {})));

  // Bob does not listen: talking goes to nobody yet.
  alice->intercom(kTeamRoom)->setTalkEnabled(true);
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(true, true, false));
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {kTeamRoom}, {kTeamRoom}, {}, {})));

  // Bob starts listening in the room: his summary comes back through the server.
  peer->setUserIntercomSummary(summaryOf(kBob, {kTeamRoom}, {}, {}, {}));
  // Here a wait is needed, because the change begins at the peer. Alice's own switches have not
  // moved, so the third flag turns on through Bob's route alone.
  ASSERT_TRUE(waitUntil([&] { return alice->lastSummary() == NetworkIntercomSummary(true, true, true); }));
  EXPECT_EQ(alice->user(kBob)->userIntercomSummary().roomIdsToReceiveAudioFrom(), FlatSet<qint64>{kTeamRoom});

  // He stops; the voice echo alone then keeps a far-end listener.
  peer->setUserIntercomSummary(summaryOf(kBob, {}, {}, {}, {}));
  ASSERT_TRUE(waitUntil([&] { return alice->lastSummary() == NetworkIntercomSummary(true, true, false); }));
  alice->needs->changeSettings(UserSessionSettings(true, false, false));
  // A change of settings is applied within the call as well. Bob is still not listening, so the
  // echo alone turns the flag from false to true, and turning it off takes the flag back.
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(true, true, true));
  alice->needs->changeSettings(UserSessionSettings(false, false, false));
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(true, true, false));

  alice->intercom(kTeamRoom)->setAllEnabled(false);
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(false, false, false));
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {}, {}, {}, {})));
}

TEST_F(IntercomRoutineTest, AllFourSwitchesAtOnceSendFourGrowingSummariesInTheirOrder) {
  // Requests sent earlier are counted first and cut off below, so the comparison sees just the
  // four that the switches cause.
  const qsizetype before = setRequests(*peer).size();
  alice->intercom(kSideRoom)->setAllEnabled(true);
  ASSERT_TRUE(waitUntil([&] { return setRequests(*peer).size() == before + 4; }));
  const QList<SetUserIntercomSummaryRequest> requests = setRequests(*peer).mid(before);
  const FlatSet<qint64> none;
  const FlatSet<qint64> side{kSideRoom};
  const struct {
    FlatSet<qint64> listen, talk, watch, stream;
  } expected[] = {{side, none, none, none}, {side, side, none, none}, {side, side, side, none}, {side, side, side, side}};
  // Each request carries the full state, not the difference from the last one. Request 2, the
  // third, therefore names the side room for listening, talking and watching, while its streaming
  // set is still empty.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(requests.at(i).listenInRoomIds(), expected[i].listen) << i;
    EXPECT_EQ(requests.at(i).talkToRoomIds(), expected[i].talk) << i;
    EXPECT_EQ(requests.at(i).watchVideoInRoomIds(), expected[i].watch) << i;
    EXPECT_EQ(requests.at(i).streamVideoToRoomIds(), expected[i].stream) << i;
  }
  // Listening and talking, and nobody at the far end.
  EXPECT_EQ(alice->lastSummary(), NetworkIntercomSummary(true, true, false));
}

// Covers the three ways in which news of another user arrives: a summary of one user, a response
// with summaries of several, and a camera snapshot.
TEST_F(IntercomRoutineTest, SummariesAndSnapshotsOfOthersReachTheRuntimeUsers) {
  peer->setUserIntercomSummary(summaryOf(kBob, {kTeamRoom}, {kTeamRoom}, {}, {kTeamRoom}));
  ASSERT_TRUE(waitUntil([&] { return alice->user(kBob)->userIntercomSummary().roomIdsToStreamCameraTo() ==
                                     FlatSet<qint64>{kTeamRoom}; }));

  // A response without summaries changes nobody; one with summaries sets each in turn.
  const UserIntercomSummary bobBefore = alice->user(kBob)->userIntercomSummary();
  // The empty response goes first on the same connection. Once Carol's summary from the second one
  // is seen, the empty one has been handled too, so the check that Bob is unchanged cannot pass
  // merely because it came early.
  peer->sendToUser(kAlice, UserIntercomSummariesResponse(Request::nextRequestId(), {}));
  peer->sendToUser(kAlice, UserIntercomSummariesResponse(Request::nextRequestId(),
                                                         {summaryOf(kCarol, {kSideRoom}, {}, {}, {})}));
  ASSERT_TRUE(waitUntil([&] {
    return alice->user(kCarol)->userIntercomSummary().roomIdsToReceiveAudioFrom() == FlatSet<qint64>{kSideRoom};
  }));
  EXPECT_EQ(alice->user(kBob)->userIntercomSummary(), bobBefore);

  peer->sendToUser(kAlice, CameraSnapshotBroadcast(kBob, plain_pictures::pngOf(QSize(16, 12), Qt::green)));
  // A readable picture has to be in place first; otherwise the null snapshot expected after the
  // broken bytes would already be there and the wait would end at once.
  ASSERT_TRUE(waitUntil([&] { return !alice->user(kBob)->cameraSnapshot().isNull(); }));
  EXPECT_EQ(alice->user(kBob)->cameraSnapshot().size(), QSize(16, 12));

  LogCapture log;
  peer->sendToUser(kAlice, CameraSnapshotBroadcast(kBob, QByteArray("no picture at all")));
  // Bytes that are no picture do not leave the old snapshot standing: it becomes null, and the
  // failure is logged as critical.
  ASSERT_TRUE(waitUntil([&] { return alice->user(kBob)->cameraSnapshot().isNull(); }));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Cannot create QImage")));
}

TEST_F(IntercomRoutineTest, ScalableFramesAreConfirmedAndDecodedPerSenderButNotOwnFramesWithoutEcho) {
  // Two pictures of one colour, so the expected colour is the same whichever of the two frames is
  // on show when the test reads it.
  const QList<QByteArray> encoded = encodeVp9Frames(kFrameSize, {QColor(200, 30, 30), QColor(200, 30, 30)});
  ASSERT_EQ(encoded.size(), 2);
  const qint64 eventId = 7001;
  peer->sendToUser(kAlice, SvcVideoFrameEvent(eventId, kAlice,
                                              SvcVideoFrame(1, true, {SvcVideoFrameLayer(kFrameSize, 300, encoded.at(0))},
                                                            kFrameSize)));
  // Alice's own frame is confirmed although it is not decoded. Waiting for the confirmation shows
  // that the event got through, so the empty list of handlers below is not just a frame still on
  // its way.
  ASSERT_TRUE(waitUntil([&] {
    const auto confirmation = peer->lastReceivedAs<SvcVideoFrameEventConfirmationCommand>(
        NetworkMessageType::SvcVideoFrameEventConfirmationCommand);
    return confirmation && confirmation->svcVideoFrameEventId() == eventId;
  }));
  EXPECT_TRUE(alice->routine()->decoderStreamHandlers().isEmpty());

  // The events get the ids 7002 and 7003 and the frames the numbers 1 and 2; the first alone is
  // marked as a key frame, which the second needs for decoding.
  for (int i = 0; i < 2; ++i) {
    peer->sendToUser(kAlice, SvcVideoFrameEvent(eventId + 1 + i, kBob,
                                                SvcVideoFrame(i + 1, i == 0, {SvcVideoFrameLayer(kFrameSize, 300, encoded.at(i))},
                                                              kFrameSize)));
  }
  ASSERT_TRUE(waitUntil([&] { return !alice->user(kBob)->videoFrame().isNull(); }));
  EXPECT_EQ(alice->user(kBob)->videoFrame().size(), kFrameSize);
  const QColor color = alice->user(kBob)->videoFrame().pixelColor(32, 24);
  // Lossy coding and the conversion between colour spaces shift the value a little, so 188 to 212
  // passes.
  EXPECT_NEAR(color.red(), 200, 12);
  EXPECT_EQ(alice->routine()->decoderStreamHandlers().keys(), QList<qint64>{kBob});
  // One confirmation for Alice's own frame and two for Bob's: confirming does not depend on
  // whether a frame is decoded.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SvcVideoFrameEventConfirmationCommand), 3);

  // A frame that did not read clears the picture at once.
  peer->sendToUser(kAlice, SvcVideoFrameEvent(eventId + 9, kBob, SvcVideoFrame()));
  ASSERT_TRUE(waitUntil([&] { return alice->user(kBob)->videoFrame().isNull(); }));

  // With the video echo on, my own frames are shown as well.
  alice->needs->changeSettings(UserSessionSettings(false, false, true));
  peer->sendToUser(kAlice, SvcVideoFrameEvent(eventId + 10, kAlice,
                                              SvcVideoFrame(1, true, {SvcVideoFrameLayer(kFrameSize, 300, encoded.at(0))},
                                                            kFrameSize)));
  ASSERT_TRUE(waitUntil([&] { return !alice->user(kAlice)->videoFrame().isNull(); }));
  // Alice's handler comes into being now, next to Bob's, which outlived the null frame. The keys
  // are compared as an ordered list, so the order of the two ids counts.
  EXPECT_EQ(alice->routine()->decoderStreamHandlers().keys(), (QList<qint64>{kAlice, kBob}));
}

// Follows one plain-frame handler through its life: made by the first frame, given a decoder by
// the first key frame, and deleted when the sender's routes are empty.
TEST_F(IntercomRoutineTest, PlainFramesFollowTheRoutesWaitForAKeyFrameAndEndWithTheSendersStream) {
  const QList<av_media_kit::VideoPacket> packets =
      encodeWithFFmpeg("libx264", kFrameSize, {QColor(30, 30, 200), QColor(30, 30, 200), QColor(30, 30, 200)});
  if (packets.size() < 3) GTEST_SKIP() << "No H.264 encoder in this FFmpeg";
  alice->intercom(kTeamRoom)->setWatchVideoEnabled(true);
  peer->setUserIntercomSummary(summaryOf(kBob, {}, {}, {}, {kTeamRoom}));
  // Both routes have to be in place before a frame is sent: Alice watches the room and Bob streams
  // to it. The count of 1 expected from sendVideoFrame() below rests on that.
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {}, {}, {kTeamRoom}, {})));
  ASSERT_TRUE(waitUntil([&] { return !alice->user(kBob)->userIntercomSummary().roomIdsToStreamCameraTo().isEmpty(); }));

  // The stream joined after its key frame: nothing decodes until the next one.
  ASSERT_EQ(peer->sendVideoFrame(kBob, queldaFrameOf(packets.at(1), VideoCodingFormat::H264)), 1);
  ASSERT_TRUE(waitUntil([&] { return alice->routine()->frameEventHandlers().contains(kBob); }));
  VideoFrameEventHandler* handler = alice->routine()->frameEventHandlers().value(kBob);
  // The handler exists from the first event on, but its decode thread does not. A null thread is
  // thus an ordinary state that callers must expect.
  EXPECT_EQ(handler->decodeThread(), nullptr);

  // All three packets go out again from the start, so the key frame comes first and packet 1 is
  // now decodable.
  for (const av_media_kit::VideoPacket& packet : packets)
    peer->sendVideoFrame(kBob, queldaFrameOf(packet, VideoCodingFormat::H264));
  ASSERT_TRUE(waitUntil([&] { return !alice->user(kBob)->videoFrame().isNull(); }));
  ASSERT_NE(handler->decodeThread(), nullptr);
  EXPECT_EQ(handler->decodeThread()->codecType(), av_media_kit::CodecType::H264);
  EXPECT_NEAR(alice->user(kBob)->videoFrame().pixelColor(32, 24).blue(), 200, 12);

  // Bob streams nowhere any more: his plain-frame handler goes.
  QPointer<VideoFrameEventHandler> watched(handler);
  peer->setUserIntercomSummary(summaryOf(kBob, {}, {}, {}, {}));
  ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));
  EXPECT_FALSE(alice->routine()->frameEventHandlers().contains(kBob));
}

// Empty frame bytes read as an event with a null frame, whose coding format is none: the frame is
// dropped with the warning of an unknown codec, and the picture shown stays.
TEST_F(IntercomRoutineTest, AFrameOfEmptyBytesIsDroppedAsAFrameOfNoCodec) {
  alice->intercom(kTeamRoom)->setWatchVideoEnabled(true);
  peer->setUserIntercomSummary(summaryOf(kBob, {}, {}, {}, {kTeamRoom}));
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {}, {}, {kTeamRoom}, {})));
  // Set by hand, since no frame is decoded in this test. Its size of 7 by 1 keeps it apart from
  // any picture that a decoder could make of the 64 by 48 test frames.
  const QImage shown(7, 1, QImage::Format_RGB32);
  alice->user(kBob)->setVideoFrame(shown);

  LogCapture log;
  ASSERT_EQ(peer->sendVideoFrame(kBob, QueldaVideoFrame()), 1);
  // The dropped frame leaves no other trace to wait for, so the wait is on the log. The comparison
  // of the full list after it also rules out a second warning.
  ASSERT_TRUE(waitUntil([&] { return log.contains(QtWarningMsg, QStringLiteral("Unsupported codec: ")); }));
  EXPECT_EQ(log.messages(QtWarningMsg), QStringList{QStringLiteral("Unsupported codec: 0")});
  EXPECT_EQ(alice->user(kBob)->videoFrame(), shown);
  ASSERT_TRUE(alice->routine()->frameEventHandlers().contains(kBob));
  EXPECT_EQ(alice->routine()->frameEventHandlers().value(kBob)->decodeThread(), nullptr);
}

// An event that did not read (a null event) takes the sender's picture down, where a frame of no
// codec leaves it shown.
TEST_F(IntercomRoutineTest, ANullFrameEventTakesTheSendersPictureDown) {
  alice->intercom(kTeamRoom)->setWatchVideoEnabled(true);
  peer->setUserIntercomSummary(summaryOf(kBob, {}, {}, {}, {kTeamRoom}));
  ASSERT_TRUE(waitForPeerSummary(kAlice, summaryOf(kAlice, {}, {}, {kTeamRoom}, {})));
  // A frame without a codec is enough to have the handler made, and it leaves no picture or
  // decoder behind that could disturb the rest of the test.
  ASSERT_EQ(peer->sendVideoFrame(kBob, QueldaVideoFrame()), 1);
  ASSERT_TRUE(waitUntil([&] { return alice->routine()->frameEventHandlers().contains(kBob); }));
  alice->user(kBob)->setVideoFrame(QImage(7, 1, QImage::Format_RGB32));

  LogCapture log;
  // Handed to the handler directly, because empty bytes sent through the peer arrive as an event
  // with a null frame and not as a null event. The call takes effect at once, so no wait follows.
  alice->routine()->frameEventHandlers().value(kBob)->handle(VideoFrameEvent());
  EXPECT_TRUE(alice->user(kBob)->videoFrame().isNull());
  EXPECT_TRUE(log.messages(QtWarningMsg).isEmpty());
}

// Handlers and the pacer without a server: the clock and the coalesced timers are moved by the
// test.
class VideoHandlerClockTest : public ::testing::Test {
 protected:
  // The clock has to move before the timers are served, as they compare against it when served.
  // One call serves them once, however far the time jumps, so a test that needs several services
  // makes several calls.
  void tick(qint64 millis) {
    clock.advance(millis);
    GreenTimerContext::instanceForCurrentThread()->onService();
  }
  // Calls the slot by name and runs it before returning, in place of the timer that would call it.
  // The name is resolved at run time: after a renaming this still compiles but no longer serves
  // anything.
  static void serve(VideoFrameSpacingAverager& averager) {
    QMetaObject::invokeMethod(&averager, "onService", Qt::DirectConnection);
  }
  // The width carries the number, so a test can tell which picture came out. The number must be at
  // least 1, because an image of width 0 is null.
  static QImage numbered(int n) { return QImage(n, 1, QImage::Format_RGB32); }

  // Declared before the client, so the client is built under the test's clock and is gone before
  // the clock is.
  ManualUtcClock clock;
  // Serves for its model; no test of this fixture logs in, so the address is never connected to.
  TestClient client{HostPort(QStringLiteral("127.0.0.1"), 1), QStringLiteral("alice"), QStringLiteral("pw")};
};

TEST_F(VideoHandlerClockTest, PicturesEvery40MillisAreServedEvery39AtTheFirstServiceAfterArrival) {
  VideoFrameSpacingAverager averager(nullptr);
  QSignalSpy dispensed(&averager, &VideoFrameSpacingAverager::videoFrameDispensed);
  // Before any arrival the interval is that of 24 pictures a second, 1000 / 24 = 41.667 ms, which
  // the delay rounds to 42.
  EXPECT_NEAR(averager.averageIntervalInMillis(), 41.667, 0.001);
  EXPECT_EQ(averager.nextServiceDelayMillis(), 42);
  // Sixty pictures are more than the fifty arrival times kept, so the average has let go of the
  // start by the end. Serving after each arrival keeps the queue from growing and shortening the
  // delay.
  for (int i = 1; i <= 60; ++i) {
    averager.onVideoFrame(numbered(i));
    serve(averager);
    ASSERT_EQ(dispensed.size(), i);
    EXPECT_EQ(dispensed.last().at(0).value<QImage>().width(), i);
    clock.advance(40);
  }
  // 50 times kept, 49 gaps of 40 ms over 50: 39.2 ms.
  EXPECT_DOUBLE_EQ(averager.averageIntervalInMillis(), 39.2);
  EXPECT_EQ(averager.nextServiceDelayMillis(), 39);
}

TEST_F(VideoHandlerClockTest, ABurstKeepsTheNewestTwentyAndIsServedFasterWhileTheQueueIsLong) {
  VideoFrameSpacingAverager averager(nullptr);
  QSignalSpy dispensed(&averager, &VideoFrameSpacingAverager::videoFrameDispensed);
  averager.onVideoFrame(numbered(100));
  clock.advance(100);
  // With the first picture that makes 26 for a queue of 20. The oldest six go, number 100 and
  // numbers 1 to 5, so the pictures served below are 6 to 25.
  for (int i = 1; i <= 25; ++i) averager.onVideoFrame(numbered(i));
  // 26 arrival times spanning 100 ms.
  EXPECT_EQ(averager.queuedPictureCount(), 20);
  const double interval = averager.averageIntervalInMillis();
  EXPECT_NEAR(interval, 100.0 / 26, 1e-9);
  QList<int> delays;
  for (int i = 0; i < 20; ++i) {
    serve(averager);
    delays.append(averager.nextServiceDelayMillis());
  }
  ASSERT_EQ(dispensed.size(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(dispensed.at(i).at(0).value<QImage>().width(), i + 6);
  // As the queue empties, the delay may grow or stay the same but never shrinks, which brings the
  // pace back to the plain interval.
  EXPECT_TRUE(std::is_sorted(delays.begin(), delays.end()));
  EXPECT_EQ(delays.last(), 4);  // an empty queue: the plain interval, rounded
  EXPECT_EQ(delays.first(), 1);  // 19 still waiting: 5 % of the interval, but never below 1 ms
}

TEST_F(VideoHandlerClockTest, PicturesOfOneMillisecondNeverMakeTheServiceSpin) {
  VideoFrameSpacingAverager averager(nullptr);
  // Five arrivals in one millisecond span 0 ms, so the average is 0. A delay of 0 would have the
  // service called again without a pause; the lower limit of 1 ms prevents that.
  for (int i = 0; i < 5; ++i) averager.onVideoFrame(numbered(1));
  EXPECT_EQ(averager.averageIntervalInMillis(), 0.0);
  EXPECT_EQ(averager.nextServiceDelayMillis(), 1);
}

TEST_F(VideoHandlerClockTest, APlainHandlerEndsTenSecondsAfterItsLastEventWhateverTheEvent) {
  // Without a parent the handler has no owner here: it deletes itself when it expires, and the
  // QPointer shows when that has happened.
  QPointer<VideoFrameEventHandler> handler = new VideoFrameEventHandler(client.model.get(), kBob, nullptr);
  LogCapture log;
  handler->handle(VideoFrameEvent(kBob, QueldaVideoFrame(VideoCodingFormat::Undefined, "x", 0, true, 1, 0, 0,
                                                          QSize(1, 30), QByteArray())));
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Unsupported codec: 0")));
  // Side data that does not read drops the frame, but the key frame already made the decoder.
  handler->handle(VideoFrameEvent(kBob, QueldaVideoFrame(VideoCodingFormat::VP9, "x", 0, true, 1, 0, 0, QSize(1, 30),
                                                          QByteArray("garbage"))));
  ASSERT_NE(handler->decodeThread(), nullptr);
  EXPECT_EQ(handler->decodeThread()->codecType(), av_media_kit::CodecType::VP9);
  // Another codec drops the decoder at once; a non-key frame does not make a new one.
  handler->handle(VideoFrameEvent(kBob, QueldaVideoFrame(VideoCodingFormat::H264, "x", 0, false, 1, 0, 0, QSize(1, 30),
                                                          QByteArray())));
  EXPECT_EQ(handler->decodeThread(), nullptr);

  tick(9'000);
  // Even a null event starts the ten seconds anew. At 18 s just 9 s have passed since this one, so
  // the handler lives; at 19.1 s it is 10.1 s, and it goes.
  handler->handle(VideoFrameEvent());
  tick(9'000);
  // An expired handler is deleted through a posted event, which has to be delivered by hand here.
  // Without this line the check that it still lives would pass even if it had already expired.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(handler.isNull());
  tick(1'100);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(handler.isNull());
}

// Expiry and pacing count time that passed, whatever the wall clock shows meanwhile.
TEST_F(VideoHandlerClockTest, AChangeOfTheWallClockNeitherEndsNorKeepsAScalableHandler) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    QMap<qint64, VideoDecoderStreamHandler*> registry;
    QPointer<VideoDecoderStreamHandler> handler =
        new VideoDecoderStreamHandler(&registry, client.model.get(), kBob, nullptr);
    registry.insert(kBob, handler);
    // Moves the time shown without any time passing. An age taken from the wall clock would turn
    // negative after the step back and keep the handler an hour longer, and after the step ahead
    // it would end the handler at the first tick.
    clock.set(clock.now() + change.byMillis);
    for (int i = 0; i < 3; ++i) {
      tick(10'000);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_FALSE(handler.isNull()) << change.change << " " << i;
    }
    // The handler outlives the tick that brings it to 30 s and goes at the next one, at 40 s.
    tick(10'000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(handler.isNull()) << change.change;
    EXPECT_TRUE(registry.isEmpty()) << change.change;
  }
}

TEST_F(VideoHandlerClockTest, AChangeOfTheWallClockDoesNotChangeThePicturesSpacing) {
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set back an hour", -3'600'000}, {"set a day ahead", 86'400'000}};
  for (const auto& change : changes) {
    VideoFrameSpacingAverager averager(nullptr);
    for (int i = 0; i < 10; ++i) {
      averager.onVideoFrame(numbered(1));
      clock.advance(40);
      // The step falls between the fifth and the sixth arrival. Measured on the wall clock, the
      // span would be off by an hour or a day; measured by time passed, the arrivals still lie at
      // 0, 40 and so on up to 360 ms.
      if (i == 4) clock.set(clock.now() + change.byMillis);
    }
    // Ten arrivals 40 ms apart: 360 ms over ten times.
    EXPECT_DOUBLE_EQ(averager.averageIntervalInMillis(), 36.0) << change.change;
  }
}

TEST_F(VideoHandlerClockTest, AScalableHandlerWithoutPicturesLeavesItsRegistryAfterThirtySeconds) {
  // The handler holds a pointer to this map and removes its own entry on expiry, so the map has to
  // outlive it.
  QMap<qint64, VideoDecoderStreamHandler*> registry;
  QPointer<VideoDecoderStreamHandler> handler = new VideoDecoderStreamHandler(&registry, client.model.get(), kBob, nullptr);
  registry.insert(kBob, handler);
  for (int i = 0; i < 3; ++i) {
    tick(10'000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(handler.isNull()) << i;
  }
  tick(10'000);
  // Checked before the posted deletion is delivered: the entry goes at the expiry itself, so
  // nobody can look up a handler that is about to be deleted.
  EXPECT_TRUE(registry.isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(handler.isNull());
}
