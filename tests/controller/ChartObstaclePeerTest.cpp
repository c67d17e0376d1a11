// The controller against the protocol peer over real TLS when the server's chart of users, rooms
// and memberships cannot reach the client: a frame over the limit (sent as a server that does not
// compress sends it), or no answer at all. The obstacle is told once; the cycles go on without
// the chart and do not ask for it again at each of the server's announcements, only after a new
// login or at an announcement some minutes later; once the chart comes again it is taken in. And
// a chart far over the limit plain, compressed as the peer sends it, is taken in whole.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ControllerFixture.h"
#include "core/serialization/DataFrame.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/PresenceStatus.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/TcpConnectionThread.h"
#include "model_types/RoomSet.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "support/LogCapture.h"

namespace {

using Obstacle = Controller::ChartObstacle;

constexpr qint64 kFirstColleague = 10'000;
// A chart of a megabyte plain, about 337 bytes a membership.
constexpr int kManyColleagues = 3'000;
// The connection counts as lost after 30 s without a message: time passes in shorter steps.
constexpr qint64 kStepMillis = 20'000;

class ChartObstaclePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = peerOfAliceBobAndCarol();
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addTextMessages(kTeamRoom, kBob, 3, 1'600'000'000'000LL);
    ASSERT_TRUE(peer->start());
    client = std::make_unique<TestClient>(peer->serverAddress(), QStringLiteral("alice"), kPassword);
    client->createController();
    QObject::connect(client->network.get(), &Network::networkMessage, client->network.get(),
                     [this](const NetworkMessage& message) {
                       if (message.type() == NetworkMessageType::PresenceStatusChangedEvent) ++heard;
                     });
  }

  void addColleaguesToTheTeam(int count) {
    for (qint64 id = kFirstColleague; id < kFirstColleague + count; ++id) {
      peer->store().addUser(id, QStringLiteral("colleague%1").arg(id));
      peer->store().putMembership(UserToRoomRelation(id, kTeamRoom, UserToRoomRelationProperties()));
    }
  }

  int chartRequests() const { return peer->receivedCount(NetworkMessageType::UsersToRoomsChartRequest); }
  Obstacle obstacle() const { return client->controller->chartObstacle(); }

  // A cycle that the server's announcement starts, to its end.
  void announceAndSync() {
    const qsizetype before = client->progress.size();
    peer->announceDataSyncRequired({kAlice});
    ASSERT_TRUE(client->waitForCycleEnd(before));
  }

  // Time passes on the clock seam, a step at a time, the server saying something after each step
  // so that the connection's silence time-out never runs out.
  void passTime(qint64 millis) {
    for (qint64 passed = 0; passed < millis; passed += kStepMillis) {
      clock.advance(qMin(kStepMillis, millis - passed));
      GreenTimerContext::instanceForCurrentThread()->onService();
      const int before = heard;
      peer->sendToUser(kAlice, PresenceStatusChangedEvent({{kBob, PresenceStatus::Available}}));
      ASSERT_TRUE(waitUntil([&] { return heard > before; }));
    }
  }

  // Dropped by the server and logged in again by itself.
  void reconnect() {
    QSignalSpy loggedIn(peer.get(), &ProtocolPeer::userLoggedIn);
    peer->dropAllConnections();
    ASSERT_TRUE(waitUntil([&] { return loggedIn.size() > 0 && client->network->isLoggedIn(); }, 20'000));
  }

  ManualUtcClock clock{1'700'000'000'000LL};
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TestClient> client;
  int heard = 0;
};

// Every chart request is answered by a frame over the limit that names the chart's type.
TEST_F(ChartObstaclePeerTest, AChartOverTheFrameLimitIsToldOnceAndAskedForAgainOnlyLaterOrAtTheNextLogin) {
  peer->setFault(PeerFault::OversizedFrameInsteadOfAnswer, NetworkMessageType::UsersToRoomsChartRequest);
  QSignalSpy told(client->controller.get(), &Controller::chartObstacleChanged);
  QList<NetworkMessageType::Value> refused;
  QObject::connect(client->network.get(), &Network::oversizedMessageRefused, client->network.get(),
                   [&](NetworkMessageType type, qint64) { refused.append(type.value()); });
  LogCapture log;

  // The first login: the chart comes over the limit, and the cycle ends instead of waiting.
  ASSERT_TRUE(client->loginAndSync());
  EXPECT_EQ(obstacle(), Obstacle::TooLarge);
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(chartRequests(), 1);
  EXPECT_EQ(client->progress.last(), SyncProgressInfo(false, 1.0, QStringLiteral("Synchronization failed")));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "The server's chart of users and rooms came too large to take:"));
  EXPECT_TRUE(client->engine()->roomEngine()->allRooms().isEmpty());
  EXPECT_EQ(refused, QList<NetworkMessageType::Value>{NetworkMessageType::UsersToRoomsChartResponse})
      << "the frame names the chart";

  // The server announces changes: each cycle goes on without the chart.
  const int textMessageRequests = peer->receivedCount(NetworkMessageType::LatestTextMessagesInRoomRequest) +
                                  peer->receivedCount(NetworkMessageType::TextMessageSummaryChecksumsRequest);
  for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 1);
  EXPECT_EQ(told.size(), 1);
  EXPECT_GT(peer->receivedCount(NetworkMessageType::LatestTextMessagesInRoomRequest) +
                peer->receivedCount(NetworkMessageType::TextMessageSummaryChecksumsRequest),
            textMessageRequests)
      << "the text messages are synchronised all the same";

  // Not quite the bound later: still nothing asked. At the bound: asked once, refused again, not
  // told again.
  ASSERT_NO_FATAL_FAILURE(passTime(Controller::ChartAskAgainAfterMillis - kStepMillis));
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 1);
  ASSERT_NO_FATAL_FAILURE(passTime(kStepMillis));
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 2);
  EXPECT_EQ(obstacle(), Obstacle::TooLarge);
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 2);
  EXPECT_EQ(told.size(), 1);

  // The chart fits again, and the next login takes it in.
  peer->clearFault();
  const qsizetype before = client->progress.size();
  ASSERT_NO_FATAL_FAILURE(reconnect());
  ASSERT_TRUE(client->waitForCycleEnd(before));
  EXPECT_EQ(chartRequests(), 2 + 3) << "a first synchronisation asks three times";
  EXPECT_EQ(obstacle(), Obstacle::None);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
  EXPECT_EQ(client->engine()->userToRoomRelationEngine()->allUserToRoomRelations(),
            peer->store().chartFor(kAlice).userToRoomRelations());
}

// How long ago the chart was last found out of reach is time that passed: a wall clock set a day
// ahead does not let the next announcement ask again, and one set back does not hold it off.
TEST_F(ChartObstaclePeerTest, AChangeOfTheWallClockDoesNotChangeWhenTheChartIsAskedForAgain) {
  peer->setFault(PeerFault::OversizedFrameInsteadOfAnswer, NetworkMessageType::UsersToRoomsChartRequest);
  ASSERT_TRUE(client->loginAndSync());
  ASSERT_EQ(obstacle(), Obstacle::TooLarge);
  ASSERT_EQ(chartRequests(), 1);

  clock.set(clock.now() + 86'400'000);
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 1) << "a day ahead on the wall clock";

  clock.set(clock.now() - 86'400'000 - 3'600'000);
  ASSERT_NO_FATAL_FAILURE(passTime(Controller::ChartAskAgainAfterMillis));
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 2) << "the bound passed, the wall clock set back an hour";
}

// The server never answers the chart: the bound runs from the oldest request still unanswered, a
// cycle that an announcement started meanwhile does not make it wait longer. The request let
// through later is not left to nobody when an announcement ends its cycle.
TEST_F(ChartObstaclePeerTest, AChartNeverAnsweredIsToldOnceAtTheBoundFromTheFirstRequest) {
  peer->setFault(PeerFault::Silent, NetworkMessageType::UsersToRoomsChartRequest);
  QSignalSpy told(client->controller.get(), &Controller::chartObstacleChanged);
  client->network->login();
  ASSERT_TRUE(waitUntil([&] { return chartRequests() == 1; }));

  ASSERT_NO_FATAL_FAILURE(passTime(Controller::ChartAnswerTimeoutMillis / 2));
  const qsizetype before = client->progress.size();
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return chartRequests() == 2; }));
  ASSERT_NO_FATAL_FAILURE(passTime(Controller::ChartAnswerTimeoutMillis / 2 - kStepMillis));
  EXPECT_EQ(obstacle(), Obstacle::None);
  EXPECT_TRUE(client->controller->syncProgressInfo().isInProgress());

  LogCapture log;
  ASSERT_NO_FATAL_FAILURE(passTime(kStepMillis));
  ASSERT_TRUE(client->waitForCycleEnd(before));
  EXPECT_EQ(obstacle(), Obstacle::NotAnswered);
  EXPECT_EQ(told.size(), 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "The server did not answer the chart of users and rooms within"));
  for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 2);
  EXPECT_EQ(told.size(), 1);

  // A new login lets one request through, unanswered again. An announcement while it is out
  // asks too, and the server, answering again, is heard.
  ASSERT_NO_FATAL_FAILURE(reconnect());
  ASSERT_TRUE(waitUntil([&] { return chartRequests() == 3; }));
  peer->clearFault();
  ASSERT_NO_FATAL_FAILURE(announceAndSync());
  EXPECT_EQ(chartRequests(), 3 + 3) << "a first synchronisation asks three times";
  EXPECT_EQ(obstacle(), Obstacle::None);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(client->engine()->roomEngine()->allRooms().size(), 1);
}

// While the chart is awaited, a frame over the limit that names another type is that answer's
// business; one whose type did not come with its header is taken for the chart.
TEST_F(ChartObstaclePeerTest, AFrameOverTheLimitStandsInTheWayWhenItNamesTheChartOrNothing) {
  peer->setFault(PeerFault::Silent, NetworkMessageType::UsersToRoomsChartRequest);
  QSignalSpy refused(client->network.get(), &Network::oversizedMessageRefused);
  client->network->login();
  ASSERT_TRUE(waitUntil([&] { return chartRequests() == 1; }));
  const quint64 connection = peer->connectionsOfUser(kAlice).value(0);
  const auto header = [](qint32 length) {
    QByteArray bytes = DataFrameSignature;
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    return bytes + QByteArray(4, '\0');
  };
  constexpr qint32 kOver = ProtocolPeer::MaxFrameDataLength + 1;
  const char textMessagesResponse[] = {char(NetworkMessageType::TextMessagesResponse & 0xff),
                                       char(NetworkMessageType::TextMessagesResponse >> 8)};
  peer->sendRawBytes(connection, header(kOver) + QByteArray(textMessagesResponse, 2));
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 1; }));
  EXPECT_EQ(obstacle(), Obstacle::None);
  EXPECT_TRUE(client->controller->syncProgressInfo().isInProgress());

  peer->sendRawBytes(connection, header(kOver));
  ASSERT_TRUE(waitUntil([&] { return refused.size() == 2; }));
  EXPECT_EQ(obstacle(), Obstacle::TooLarge);
}

// Thousands of colleagues in the team room: the chart comes compressed, as the peer sends it,
// and is taken in whole; all the client received is less than the chart alone plain.
TEST_F(ChartObstaclePeerTest, AChartOfThousandsOfMembershipsComesCompressedAndIsTakenIn) {
  addColleaguesToTheTeam(kManyColleagues);
  const qsizetype plainSize =
      UsersToRoomsChartResponse(1, peer->store().chartFor(kAlice)).toByteArray(false).size();
  QSignalSpy told(client->controller.get(), &Controller::chartObstacleChanged);
  qint64 received = 0;
  client->network->login();
  auto* thread = static_cast<network_impl::NetworkImpl*>(client->network.get())->tcpConnectionThread();
  ASSERT_NE(thread, nullptr);
  QObject::connect(thread, &network_impl::TcpConnectionThread::tcpBytesReceived, client->network.get(),
                   [&](qint64 bytes) { received += bytes; });
  ASSERT_TRUE(client->waitForCycleEnd(0, 60'000));
  EXPECT_LT(received, plainSize);
  EXPECT_EQ(told.size(), 0);
  EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
  EXPECT_EQ(client->engine()->userToRoomRelationEngine()->allUserToRoomRelations(),
            peer->store().chartFor(kAlice).userToRoomRelations());
  EXPECT_EQ(client->engine()->userEngine()->allUsers().size(), kManyColleagues + 2) << "alice, bob and the colleagues";
}

}  // namespace
