// A first synchronisation stores, table by table, the same rows as writing the server's users,
// rooms, memberships and messages through the storage alone one record at a time; and a listener
// of the engine is told of every message it stored, once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>

#include "ProfileDatabaseDump.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "tests/controller/ControllerFixture.h"

namespace {

// SetUp fills the peer's store with three rooms and 420 messages, then starts the peer. The test
// logs a whole client stack in as alice, collects message ids from the engine's events and
// compares them with the ids the engine holds. It then closes that stack, dumps its database file
// and compares it with a second file, which storedByTheStorageAlone() writes from the same store
// through the DAOs, with no engine or network between. The store must therefore stay unchanged
// from the synchronisation until the second file is written.
constexpr qint64 kCarolsRoom = 603;

class FirstSyncStoredRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = peerOfAliceBobAndCarol();
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QStringLiteral("Side"), false, {kAlice, kBob, kCarol});
    store.addRoom(kCarolsRoom, QStringLiteral("Carol's"), false, {kAlice, kCarol});
    // Rooms of several batches and of less than one, with comments, read marks, issues, empty and
    // non-Latin texts, in an order of ids that interleaves the rooms.
    std::mt19937 random(20'261'220);
    // The order matters: the first 300 messages can only draw index 0, so the team room gets at
    // least 300, and the last 120 are spread over all three.
    const QList<qint64> rooms = {kTeamRoom, kSideRoom, kCarolsRoom};
    const QList<qint64> authors = {kAlice, kBob, kCarol};
    QHash<qint64, QList<qint64>> topLevelIdsByRoom;
    for (int i = 0; i < 420; ++i) {
      const qint64 roomId = rooms.at(std::uniform_int_distribution<int>(0, i < 300 ? 0 : 2)(random));
      // Picks only members of the room: alice or bob in the team room, all three in the side room,
      // and index 0 or 2, alice or carol, in Carol's.
      const qint64 authorId = roomId == kTeamRoom  ? authors.at(i % 2)
                              : roomId == kSideRoom ? authors.at(i % 3)
                                                    : authors.at(2 * (i % 2));
      const qint64 id = store.nextId();
      const QList<qint64>& topLevel = topLevelIdsByRoom[roomId];
      // The first message of a room has nothing to comment on, so it is top-level; later ones are
      // comments about one time in four.
      const bool comment = !topLevel.isEmpty() && random() % 4 == 0;
      // A parent is an earlier top-level message of the same room, so discussions are one level
      // deep; 0 means no parent.
      const qint64 parentId = comment ? topLevel.at(qsizetype(random() % topLevel.size())) : 0;
      TextMessageProperties properties;
      if (random() % 3 == 0)
        properties.mutableTextMessageReadTimestamps().insert(authorId, 1'600'000'000'000LL + i);
      TextMessageType type = TextMessageType::Regular;
      if (random() % 7 == 0) {
        type = TextMessageType::Issue;
        properties.setIssueType(IssueType::Bug);
        properties.setIssueStatus(IssueStatus::InProgress);
        properties.setIssueAssignees({kAlice, kCarol});
      }
      // The test for 11 comes first, so 0 and 55 give an empty text although 5 divides them too; 5
      // gives the non-Latin one and 1 gives "message 1".
      const QString text = i % 11 == 0  ? QString()
                           : i % 5 == 0 ? QString::fromUtf8("Grüße — 你好 👋 %1").arg(i)
                                        : QStringLiteral("message %1").arg(i);
      const qint64 created = 1'600'000'000'000LL + 1000LL * i;
      // Messages are created a second apart but modified up to 4999 ms later, so the two orders
      // can differ: message 10 modified at +14500 comes after message 11 modified at +11000.
      store.putTextMessage(TextMessage(id, authorId, roomId, parentId, type, TextMarkupType::TextPlain, text,
                                       properties, created, created + qint64(random() % 5000)));
      if (!comment)
        topLevelIdsByRoom[roomId].append(id);
    }
    ASSERT_TRUE(peer->start());
  }

  // What the storage alone stores of what the server shows alice, written one record at a time.
  TableRows storedByTheStorageAlone() {
    // The folder goes when the method returns, so the rows are returned as text and not as a path.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile/") + StorageImpl::databaseFileName());
    {
      // The inner scope destroys the storage before the dump opens the file through its own
      // connection.
      std::unique_ptr<StorageCache> storage(StorageCache::createImpl(new StorageImpl(path, nullptr), nullptr));
      const PeerStore& store = peer->store();
      const UsersToRoomsChart chart = store.chartFor(kAlice);
      for (auto it = chart.userIdToLastModifiedPairs().cbegin(); it != chart.userIdToLastModifiedPairs().cend(); ++it)
        storage->userDao()->insertOrReplaceUser(store.user(it.key()));
      for (auto it = chart.roomIdToLastModifiedPairs().cbegin(); it != chart.roomIdToLastModifiedPairs().cend(); ++it)
        storage->roomDao()->insertOrReplaceRoom(store.room(it.key()));
      for (const UserToRoomRelation& relation : chart.userToRoomRelations())
        storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(relation);
      // Messages go in room by room, not in the interleaved order of their ids; the dump sorts its
      // rows, so this makes no difference to the comparison.
      for (auto it = chart.roomIdToLastModifiedPairs().cbegin(); it != chart.roomIdToLastModifiedPairs().cend(); ++it) {
        for (const TextMessage& textMessage : store.textMessagesOfRoom(it.key()))
          storage->textMessageDao()->insertTextMessage(textMessage);
      }
    }
    return dumpProfileDatabase(path);
  }

  // Declared before the peer, so it exists before SetUp creates the peer and outlives it on
  // destruction.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
};

}  // namespace

TEST_F(FirstSyncStoredRowsTest, TheFileHoldsWhatTheStorageAloneStoresAndEveryMessageIsAnnouncedOnce) {
  auto client = std::make_unique<TestClient>(peer->serverAddress(), QStringLiteral("alice"), kPassword);
  client->createController();
  // A list and not a set, so that a message announced twice stays visible.
  QList<qint64> announced;
  // Connected before the login, or the events of the first batches could be missed.
  QObject::connect(client->engine(), &Engine::engineEvent, client->engine(), [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessagesCreated) {
      for (const TextMessage& textMessage : static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages())
        announced.append(textMessage.textMessageId());
    }
    // On an empty profile each message must arrive in its final form, so an update or a deletion
    // during the synchronisation is a failure.
    EXPECT_NE(event.type(), EngineEventType::TextMessagesUpdated);
    EXPECT_NE(event.type(), EngineEventType::TextMessageDeleted);
  });
  ASSERT_TRUE(client->loginAndSync());

  std::sort(announced.begin(), announced.end());
  QList<qint64> stored = client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kTeamRoom).keys();
  stored << client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kSideRoom).keys()
         << client->engine()->textMessageEngine()->textMessageIdToLastModifiedMap(kCarolsRoom).keys();
  std::sort(stored.begin(), stored.end());
  // The stored ids are map keys and so unique within a room: announcing 5, 5, 7 against stored 5,
  // 7 fails, as does an id missing on either side.
  EXPECT_EQ(announced, stored);
  // If the same message were neither stored nor announced, the lists would still match; the
  // server's count catches that.
  EXPECT_EQ(stored.size(), peer->store().textMessageCount());

  // The batch in progress commits, and the stack closes; the folder with its file stays.
  QCoreApplication::processEvents();
  client->controller.reset();
  client->needs.reset();
  client->model.reset();
  client->network.reset();
  TableRows synchronised = dumpProfileDatabase(client->databasePath());
  TableRows expected = storedByTheStorageAlone();
  // The server's properties (permissions, its id) come with the session, not from these records.
  EXPECT_FALSE(synchronised.take(QStringLiteral("SERVER_PROPERTY")).isEmpty());
  // take() has already removed this table from the other dump; the comparison checks the table
  // names as well, so it has to go from both.
  expected.remove(QStringLiteral("SERVER_PROPERTY"));
  // Two empty tables would count as equal, so these four must have rows.
  expectSameSharedData(synchronised, expected,
                       {QStringLiteral("TEXT_MESSAGE"), QStringLiteral("USER"), QStringLiteral("ROOM"),
                        QStringLiteral("USER_TO_ROOM_RELATION")});
}
