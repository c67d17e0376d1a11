// The newest messages of empty rooms against a protocol peer on a thread of its own, as a server
// runs beside the client: the next room is asked for while an answer is written, each room is
// asked for once and in order, every message is written once, an answer that brings another
// room's message still leads to the same requests, and a connection lost in the middle leaves
// whole rooms that the next login completes.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>

#include <functional>

#include "ControllerFixture.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "protocol/LatestTextMessagesInRoomRequest.h"
#include "protocol/LatestTextMessagesInRoomResponse.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerOnItsOwnThread.h"
#include "tests/peer/PeerStore.h"

namespace {

constexpr qint64 kFirstRoom = 801;
constexpr int kRooms = 4;
// Fewer than the newest fetched of a room: the first stage brings each room whole.
constexpr int kMessagesPerRoom = 30;
constexpr qint64 kUnknownUser = 999;

// What the peer's answer to the first room carries beside that room's newest messages; with
// ThirdRoomsMovedIntoSecond the first answer carries the third room's newest message and the
// second answer the same message moved into the second room. None keeps the peer's own handler.
enum class Stray { None, StorableOfSecondRoom, RefusedOfSecondRoom, ThirdRoomsMovedIntoSecond };

class LatestMessagesPeerTest : public ::testing::Test {
 protected:
  // The rooms asked for, in the order asked, when the test's handler answers; written on the
  // peer's thread.
  QList<qint64> askedRooms;
  // Released on the peer's thread once a latest-messages answer has been written.
  QSemaphore answered;

  void startPeer(Stray stray) {
    peerThread.run([&, stray] {
      peerThread.holder() = std::make_unique<ProtocolPeer>();
      ProtocolPeer& peer = peerThread.peer();
      peer.addAccount(QStringLiteral("alice"), kPassword, kAlice);
      peer.addAccount(QStringLiteral("bob"), kPassword, kBob);
      answerPingTimesRequests(peer);
      for (int r = 0; r < kRooms; ++r) {
        peer.store().addRoom(kFirstRoom + r, QStringLiteral("Room %1").arg(r), true, {kAlice, kBob});
        peer.store().addTextMessages(kFirstRoom + r, kBob, kMessagesPerRoom, 1'700'000'000'000LL + r * 1'000'000LL);
      }
      if (stray != Stray::None) {
        peer.setMessageHandler(NetworkMessageType::LatestTextMessagesInRoomRequest,
                               [this, stray](PeerLink& link, const NetworkMessage& message) {
                                 answerLatest(link, static_cast<const LatestTextMessagesInRoomRequest&>(message), stray);
                               });
      }
      QObject::connect(&peer, &ProtocolPeer::messageReceived, &peer, [this](quint64, short type) {
        if (type == NetworkMessageType::LatestTextMessagesInRoomRequest) answered.release();
      });
      ASSERT_TRUE(peer.start());
      server = peer.serverAddress();
    });
    ASSERT_FALSE(server.isNull());
  }

  // As the peer's own handler answers, with the stray message added to the first room's answer.
  void answerLatest(PeerLink& link, const LatestTextMessagesInRoomRequest& request, Stray stray) {
    PeerStore& store = peerThread.peer().store();
    askedRooms.append(request.roomId());
    QList<TextMessage> found;
    for (const qint64 id : store.textMessageIdToLastModifiedMap(request.roomId())
                               .latestEntityIds(request.greaterThanTextMessageId(), request.maxTextMessagesLimit()))
      found.append(store.textMessage(id));
    if (stray == Stray::ThirdRoomsMovedIntoSecond) {
      const FlatSet<qint64> thirdRoomNewest =
          store.textMessageIdToLastModifiedMap(kFirstRoom + 2).latestEntityIds(0, 1);
      const TextMessage newest = store.textMessage(*thirdRoomNewest.begin());
      if (request.roomId() == kFirstRoom)
        found.append(newest);
      if (request.roomId() == kFirstRoom + 1)
        found.append(TextMessage(newest.textMessageId(), newest.userId(), kFirstRoom + 1, 0, newest.textMessageType(),
                                 newest.textMarkupType(), newest.text(), newest.properties(),
                                 newest.createdUtcMillis(), newest.lastModifiedUtcMillis()));
    } else if (request.roomId() == kFirstRoom) {
      const FlatSet<qint64> secondRoomNewest = store.textMessageIdToLastModifiedMap(kFirstRoom + 1).latestEntityIds(0, 1);
      TextMessage message = store.textMessage(*secondRoomNewest.begin());
      if (stray == Stray::RefusedOfSecondRoom) {
        // Of an author the client does not know: refused, so the second room stays empty.
        message = TextMessage(store.nextId(), kUnknownUser, kFirstRoom + 1, 0, message.textMessageType(),
                              message.textMarkupType(), message.text(), message.properties(),
                              message.createdUtcMillis(), message.lastModifiedUtcMillis());
      }
      found.append(message);
    }
    link.send(LatestTextMessagesInRoomResponse(request.requestId(), request.roomId(), TextMessageSet(found),
                                               AttachmentSet()));
  }

  std::unique_ptr<TestClient> makeClient() {
    auto client = std::make_unique<TestClient>(server, QStringLiteral("alice"), kPassword);
    client->createController();
    return client;
  }

  void expectSameAsPeer(TestClient& client) {
    for (int r = 0; r < kRooms; ++r) {
      EntityIdToLastModifiedMap expected;
      peerThread.run([&] { expected = peerThread.peer().store().textMessageIdToLastModifiedMap(kFirstRoom + r); });
      EXPECT_EQ(client.engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kFirstRoom + r), expected)
          << kFirstRoom + r;
    }
  }

  int latestRequests() {
    int count = 0;
    peerThread.run([&] { count = peerThread.peer().receivedCount(NetworkMessageType::LatestTextMessagesInRoomRequest); });
    return count;
  }

  QList<qint64> asked() {
    QList<qint64> rooms;
    peerThread.run([&] { rooms = askedRooms; });
    return rooms;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  PeerOnItsOwnThread peerThread;
  HostPort server;
};

QList<qint64> allRooms() {
  QList<qint64> rooms;
  for (int r = 0; r < kRooms; ++r) rooms.append(kFirstRoom + r);
  return rooms;
}

}  // namespace

TEST_F(LatestMessagesPeerTest, TheNextRoomIsAnsweredWhileAnAnswerIsWrittenAndEveryMessageIsWrittenOnce) {
  startPeer(Stray::None);
  if (HasFatalFailure()) return;
  auto client = makeClient();
  QMap<qint64, int> writes;
  QList<qint64> writtenRooms;
  int latestWrites = 0;
  bool nextAnsweredWhileWriting = true;
  QObject::connect(client->engine(), &Engine::engineEvent, [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessagesUpdated) ++writes[-1];
    if (event.type() != EngineEventType::TextMessagesCreated) return;
    const auto& created = static_cast<const TextMessagesCreatedEngineEvent&>(event);
    for (const TextMessage& message : created.textMessages()) ++writes[message.textMessageId()];
    writtenRooms.append(created.textMessages().at(0).roomId());
    // Inside the write of a room's answer: the next room's answer leaves the peer now, without this
    // thread turning its event loop; the client's connection thread reads it meanwhile.
    if (++latestWrites < kRooms && !answered.tryAcquire(1 + (latestWrites == 1 ? 1 : 0), kWaitMillis))
      nextAnsweredWhileWriting = false;
  });
  ASSERT_TRUE(client->loginAndSync());

  EXPECT_TRUE(nextAnsweredWhileWriting);
  EXPECT_EQ(latestRequests(), kRooms);
  EXPECT_EQ(writtenRooms, allRooms());
  EXPECT_EQ(writes.size(), kRooms * kMessagesPerRoom);
  EXPECT_FALSE(writes.contains(-1));
  for (auto it = writes.cbegin(); it != writes.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key();
  expectSameAsPeer(*client);
  EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
}

// A room that the answer brings a stored message holds one after the write and is not asked for,
// as before; one whose message is refused is still empty and is asked for, in its turn. A room
// that held messages before an answer took its only one away is empty after the write, and is
// asked for too.
TEST_F(LatestMessagesPeerTest, AnAnswerWithAnotherRoomsMessageLeadsToTheSameRequests) {
  const struct {
    Stray stray;
    QList<qint64> asked;
  } cases[] = {
      {Stray::StorableOfSecondRoom, {kFirstRoom, kFirstRoom + 2, kFirstRoom + 3}},
      {Stray::RefusedOfSecondRoom, allRooms()},
      {Stray::ThirdRoomsMovedIntoSecond, allRooms()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.stray));
    peerThread.run([&] { peerThread.holder().reset(); askedRooms.clear(); });
    startPeer(c.stray);
    if (HasFatalFailure()) return;
    auto client = makeClient();
    ASSERT_TRUE(client->loginAndSync());
    EXPECT_EQ(asked(), c.asked);
    expectSameAsPeer(*client);
    EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
    client->network->logout();
    ASSERT_TRUE(client->waitForState(NetworkState::Offline));
  }
}

// The connection goes right after the second room's answer, while the client may be writing it
// and has asked for the third: every room holds all of its messages or none, and the next login
// completes the profile.
TEST_F(LatestMessagesPeerTest, ALostConnectionLeavesWholeRoomsAndTheNextLoginCompletesThem) {
  startPeer(Stray::None);
  if (HasFatalFailure()) return;
  peerThread.run([&] { peerThread.peer().closeConnectionAfterAnswers(NetworkMessageType::LatestTextMessagesInRoomResponse, 2); });
  auto client = makeClient();
  const qsizetype before = client->progress.size();
  client->network->login();
  ASSERT_TRUE(waitUntil([&] { return client->progress.size() > before && client->progress.last() == SyncProgressInfo(); }));
  ASSERT_TRUE(waitUntil([&] { return client->network->networkState().isOfflineOrServerUnreachable(); }));
  int wholeRooms = 0;
  for (int r = 0; r < kRooms; ++r) {
    const qsizetype held = client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kFirstRoom + r).size();
    EXPECT_TRUE(held == 0 || held == kMessagesPerRoom) << kFirstRoom + r << ": " << held;
    if (held == kMessagesPerRoom) ++wholeRooms;
  }
  EXPECT_GE(wholeRooms, 1);
  EXPECT_LT(wholeRooms, kRooms);

  client->network->logout();
  ASSERT_TRUE(client->loginAndSync());
  expectSameAsPeer(*client);
  EXPECT_EQ(client->progress.last().displayText(), QStringLiteral("Synchronization completed successfully"));
}
