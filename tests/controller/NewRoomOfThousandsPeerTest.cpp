// A new room of thousands of colleagues, as the demo server's console makes one ("room <count>"),
// reaches alice's client by a synchronisation over real TLS: the room is stored with a share of
// its members, alice first, and the others follow a share a turn, many rows a statement; the
// cycle ends after the last share. A new cycle or a lost connection mid-way loses nothing: the
// next comparison with the server's chart finds the members still missing.
#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

#include "ControllerFixture.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "core/time/GreenTimer.h"
#include "core/time/UtcClock.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "network/impl/NetworkImpl.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "support/LogCapture.h"
#include "support/SqlStatementCounter.h"
#include "tests/peer/PeerCompany.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerStore.h"

namespace {

const QString kDemoPassword = QStringLiteral("demo-Pa55word-2718");
constexpr int kShare = int(controller_impl::UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn);
// Alice and that many colleagues: two whole shares and part of a third.
constexpr int kColleagues = 2 * kShare + 200;
constexpr int kMembers = kColleagues + 1;
constexpr int kCycleWaitMillis = 60'000;

// The memberships of some rooms stored at each turn of the event loop: those a room is created
// with, and those created after it; how many each room was created with; and how many the rooms
// had together when a cycle ended.
class MembershipsByTurn {
 public:
  MembershipsByTurn(TestClient& client, const FlatSet<qint64>& roomIds) : m_roomIds(roomIds) {
    QObject::connect(&m_turns, &QTimer::timeout, [this] { ++m_turn; });
    m_turns.start(0);
    UserToRoomRelationEngine* memberships = client.engine()->userToRoomRelationEngine();
    QObject::connect(client.engine(), &Engine::engineEvent, &m_turns, [this, memberships](const EngineEvent& event) {
      if (event.type() == EngineEventType::RoomCreated) {
        const qint64 roomId = static_cast<const RoomCreatedEngineEvent&>(event).roomId();
        if (!m_roomIds.contains(roomId)) return;
        const int members = int(memberships->userIdsByRoomId(roomId).size());
        byTurn[m_turn] += members;
        created += members;
        membersWhenCreated.insert(roomId, members);
        if (memberships->findUserToRoomRelationByUserIdAndRoomId(peer_demo::kAliceId, roomId).isNull())
          roomsCreatedWithoutAlice.append(roomId);
        onRoomCreated();
      }
      if (event.type() == EngineEventType::UserToRoomRelationCreated &&
          m_roomIds.contains(static_cast<const UserToRoomRelationCreatedEngineEvent&>(event).roomId())) {
        ++byTurn[m_turn];
        ++created;
      }
    });
    QObject::connect(client.controller.get(), &Controller::syncProgressInfoChanged, &m_turns, [this, &client, memberships] {
      const SyncProgressInfo& info = client.controller->syncProgressInfo();
      if (info.isInProgress() || info.progress() != 1.0) return;
      int members = 0;
      for (const qint64 roomId : m_roomIds) members += int(memberships->userIdsByRoomId(roomId).size());
      membersAtCycleEnds.append(members);
    });
  }

  void expectShares(int total) const {
    int sum = 0;
    for (auto it = byTurn.cbegin(); it != byTurn.cend(); ++it) {
      EXPECT_LE(it.value(), kShare) << "turn " << it.key();
      sum += it.value();
    }
    EXPECT_EQ(sum, total) << "each membership stored once";
    EXPECT_GE(byTurn.size(), (total + kShare - 1) / kShare);
  }

  QMap<int, int> byTurn;
  int created = 0;
  QMap<qint64, int> membersWhenCreated;
  QList<qint64> roomsCreatedWithoutAlice;
  QList<int> membersAtCycleEnds;
  std::function<void()> onRoomCreated = [] {};

 private:
  FlatSet<qint64> m_roomIds;
  QTimer m_turns;
  int m_turn = 0;
};

class NewRoomOfThousandsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    answerPingTimesRequests(*peer);
    peer_demo::addDemoCompany(*peer, kDemoPassword);
    // Colleagues alice shares no room with yet: the room's cycle fetches them first.
    peer_company::addCompany(*peer, 0, kColleagues);
    ASSERT_TRUE(peer->start());
    client = std::make_unique<TestClient>(peer->serverAddress(), QStringLiteral("alice"), kDemoPassword);
    client->createController();
    ASSERT_TRUE(client->loginAndSync(kCycleWaitMillis));
  }

  // The console's command; the id of the room it made, alice's newest.
  qint64 addCrowdRoom() {
    QString said;
    QTextStream out(&said);
    EXPECT_TRUE(peer_company::runCompanyCommand(*peer, QStringLiteral("room %1").arg(kColleagues), out));
    const QList<qint64> roomIds = peer->store().chartFor(peer_demo::kAliceId).roomIdToLastModifiedPairs().keys();
    return roomIds.last();
  }

  void expectSameAsPeer(qint64 roomId) {
    const FlatSet<qint64> members = client->engine()->userToRoomRelationEngine()->userIdsByRoomId(roomId);
    EXPECT_EQ(members.size(), kMembers);
    EXPECT_EQ(members, peer->store().memberIds(roomId));
    EXPECT_EQ(client->engine()->userToRoomRelationEngine()->allUserToRoomRelations(),
              peer->store().chartFor(peer_demo::kAliceId).userToRoomRelations());
  }

  // The monotonic clock moves only when a test moves it: a connection that has lasted long
  // enough comes back at once when it is lost.
  ManualUtcClock clock;
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<TestClient> client;
};

TEST_F(NewRoomOfThousandsPeerTest, TheRoomComesWithAShareOfItsMembersTheOthersAShareATurnBeforeTheCycleEnds) {
  SqlStatementCounter inserts(client->database->database(), "INSERT OR REPLACE INTO USER_TO_ROOM_RELATION");
  LogCapture log;
  const qsizetype before = client->progress.size();
  // The client hears of the room only once the loop turns: what counts is in place by then.
  const qint64 crowd = addCrowdRoom();
  MembershipsByTurn stored(*client, {crowd});
  ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));

  EXPECT_TRUE(stored.roomsCreatedWithoutAlice.isEmpty()) << "in alice's list at once";
  EXPECT_EQ(stored.membersWhenCreated.value(crowd), kShare) << "the room comes with a whole share";
  stored.expectShares(kMembers);
  EXPECT_EQ(stored.membersAtCycleEnds, QList<int>{kMembers}) << "the spinner stops after the last share";
  // Shares of 1,000, 1,000 and 201 rows: sixty-two statements of sixteen and eight of one each,
  // then twelve of sixteen and nine of one.
  EXPECT_EQ(inserts.count(), 70 + 70 + 21);
  EXPECT_FALSE(log.contains(QtCriticalMsg, QStringLiteral("UserToRoomRelation")))
      << log.messages(QtCriticalMsg).join('\n').toStdString();
  expectSameAsPeer(crowd);
}

// The cycle that stores the room's first share ends before the next share, by the server's
// announcement of another change or by the connection lost (and found again at once); the cycle
// after it finds the members still missing and stores them a share a turn, each membership once.
TEST_F(NewRoomOfThousandsPeerTest, ACycleEndedMidwayLeavesTheMissingMembersToTheNextCycle) {
  enum class Ending { Announcement, ConnectionLost };
  for (const Ending ending : {Ending::Announcement, Ending::ConnectionLost}) {
    SCOPED_TRACE(ending == Ending::Announcement ? "another announcement" : "the connection lost");
    const qsizetype before = client->progress.size();
    LogCapture log;
    const qint64 crowd = addCrowdRoom();
    MembershipsByTurn stored(*client, {crowd});
    // How many members the room had when its cycle ended.
    int membersWhenEnded = -1;
    QObject listening;
    QObject::connect(client->network.get(), &Network::loginStatusChanged, &listening, [&](bool isLoggedIn) {
      if (!isLoggedIn && membersWhenEnded < 0) membersWhenEnded = stored.created;
    });
    const auto end = [&] {
      if (ending == Ending::Announcement) {
        emit client->network->networkMessage(DataSyncRequiredEvent(false));
        membersWhenEnded = stored.created;
        return;
      }
      clock.advance(network_impl::NetworkImpl::MinLoginLifetimeForImmediateReconnectMillis);
      QString said;
      QTextStream out(&said);
      EXPECT_TRUE(peer_company::runCompanyCommand(*peer, QStringLiteral("drop"), out));
    };
    // On the coalesced timers, as the next share is, and due before it: the clock moves on once
    // it is started.
    stored.onRoomCreated = [&] {
      GreenTimer::singleShot(0, client->controller.get(), end);
      clock.advance(1);
    };
    // The cycle ended midway never completes; the one after it does.
    ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));
    EXPECT_TRUE(stored.roomsCreatedWithoutAlice.isEmpty());
    EXPECT_GT(membersWhenEnded, 0);
    EXPECT_LT(membersWhenEnded, kMembers) << "ended midway";
    stored.expectShares(kMembers);
    EXPECT_EQ(stored.membersAtCycleEnds, QList<int>{kMembers});
    EXPECT_FALSE(log.contains(QtCriticalMsg, QStringLiteral("UserToRoomRelation")))
        << log.messages(QtCriticalMsg).join('\n').toStdString();
    expectSameAsPeer(crowd);
  }
}

// Rooms of one answer share the turn's share: a room that a share holds comes with all its
// members, on a turn of its own when those before it left too little room.
TEST_F(NewRoomOfThousandsPeerTest, RoomsOfOneAnswerEachComeWholeOnATurnWithRoomForThem) {
  constexpr int kRoomColleagues = 700;
  constexpr qint64 kFirstRoom = 700'000;
  FlatSet<qint64> roomIds;
  for (qint64 roomId = kFirstRoom; roomId < kFirstRoom + 3; ++roomId) {
    QList<qint64> members{peer_demo::kAliceId};
    for (int i = 0; i < kRoomColleagues; ++i) members.append(peer_company::kFirstColleagueId + i);
    peer->addRoom(PeerRoom{roomId, QStringLiteral("Department %1").arg(roomId), true, members});
    roomIds.insert(roomId);
  }
  MembershipsByTurn stored(*client, roomIds);
  const qsizetype before = client->progress.size();
  peer->announceDataSyncRequired({peer_demo::kAliceId});
  ASSERT_TRUE(client->waitForCycleEnd(before, kCycleWaitMillis));

  EXPECT_EQ(stored.membersWhenCreated,
            (QMap<qint64, int>{{kFirstRoom, 701}, {kFirstRoom + 1, 701}, {kFirstRoom + 2, 701}}));
  EXPECT_EQ(stored.byTurn.size(), 3) << "one room a turn";
  stored.expectShares(3 * 701);
  EXPECT_EQ(stored.membersAtCycleEnds, QList<int>{3 * 701});
}

}  // namespace
