#include <gtest/gtest.h>

#include <algorithm>

#include <QPair>
#include <QSignalSpy>

#include "WatcherFixture.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/entity_watchers/RoomDisplayNameHash.h"
#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"
#include "storage/RoomDao.h"
#include "support/LogCapture.h"

namespace {
using NamePair = QPair<qint64, qint64>;

QList<NamePair> pairs(const QSignalSpy& spy) {
  QList<NamePair> result;
  for (const QList<QVariant>& arguments : spy)
    result.append({arguments.at(0).toLongLong(), arguments.at(1).toLongLong()});
  return result;
}
}  // namespace

class RoomsDisplayNamesWatcherTest : public WatcherFixture {
 protected:
  void SetUp() override {
    WatcherFixture::SetUp();
    addUser(1, "Alice");
    addUser(2, "Bob");
    addUser(3, "Carol");
    createRoom(10, RoomType::Private, QString(), {1, 2});
    createRoom(11, RoomType::Private, QString(), {1});
    m_storage->roomDao()->insertOrReplaceRoom(room(12, RoomType::Private, QString()));  // no members
    createRoom(20, RoomType::Public, "  Team  ", {1, 2, 3});
    createRoom(21, RoomType::Public, "   ", {1, 2, 3});
    m_watcher = RoomsDisplayNamesWatcher::instance(m_engine.get());
  }

  RoomsDisplayNamesWatcher* m_watcher = nullptr;
};

TEST_F(RoomsDisplayNamesWatcherTest, NamesByRoomKindAndViewer) {
  struct Case {
    qint64 roomId;
    qint64 viewerId;
    QString expected;
  };
  const QList<Case> cases = {
      {10, 1, "Bob"},
      {10, 2, "Alice"},
      {10, -1, "Alice, Bob"},        // before login nobody is left out
      {11, 1, "11"},                 // the viewer is the only member
      {12, 1, "12"},                 // no members at all
      {20, 1, "  Team  "},           // the stored name, blanks kept
      {21, 1, "Alice, Bob, Carol"},  // a blank public name: every member, the viewer included
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_watcher->roomDisplayName(c.roomId, c.viewerId), c.expected) << c.roomId << " " << c.viewerId;
    EXPECT_EQ(RoomsDisplayNamesWatcher::composeRoomDisplayName(c.roomId, c.viewerId, m_engine.get()), c.expected)
        << c.roomId << " " << c.viewerId;
  }
}

// Room and user names come from other people: they show in the order they are stored, without
// direction overrides or invisible characters.
TEST_F(RoomsDisplayNamesWatcherTest, NamesShowWithoutDirectionOverridesOrInvisibleCharacters) {
  addUser(40, QString::fromUtf16(u"Eve\u2067 \u202Egpj.exe"));
  createRoom(41, RoomType::Public, QString::fromUtf16(u"Sales \u202Eexe.txt\u200B"), {1, 2});
  createRoom(42, RoomType::Public, QString::fromUtf16(u"\u200B\u202E\uFEFF "), {1, 2});
  createRoom(43, RoomType::Private, QString(), {1, 40});
  const QList<QPair<qint64, QString>> cases = {
      {41, "Sales exe.txt"},
      {42, "Alice, Bob"},  // nothing visible is a blank name
      {43, "Eve gpj.exe"},
  };
  for (const auto& [roomId, expected] : cases) {
    EXPECT_EQ(m_watcher->roomDisplayName(roomId, 1), expected) << roomId;
  }
}

TEST_F(RoomsDisplayNamesWatcherTest, UnknownRoomReadsAsItsIdAndIsLogged) {
  LogCapture log;
  EXPECT_EQ(m_watcher->roomDisplayName(99, 1), "99");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Room not found by roomId=99."));
}

TEST_F(RoomsDisplayNamesWatcherTest, OneWatcherPerEngineAmongItsChildren) {
  EXPECT_EQ(m_watcher->parent(), m_engine.get());
  EXPECT_FALSE(m_watcher->objectName().isEmpty());
  EXPECT_EQ(RoomsDisplayNamesWatcher::instance(m_engine.get()), m_watcher);
  EXPECT_EQ(m_engine->findChildren<RoomsDisplayNamesWatcher*>().size(), 1);

  QObject other;
  auto* otherEngine = new engine_impl::EngineImpl(
      StorageCache::createImpl(new StorageImpl(m_dir.filePath("other/" + StorageImpl::databaseFileName()), nullptr),
                               nullptr),
      &other);
  RoomsDisplayNamesWatcher* otherWatcher = RoomsDisplayNamesWatcher::instance(otherEngine);
  EXPECT_NE(otherWatcher, m_watcher);
  EXPECT_EQ(otherWatcher->parent(), otherEngine);
}

TEST_F(RoomsDisplayNamesWatcherTest, RenamedPublicRoomSignalsEveryCachedViewerLastVisitedFirst) {
  m_watcher->roomDisplayName(20, 1);
  m_watcher->roomDisplayName(20, 2);  // viewer 3 never asked
  QList<QString> seenInSlot;
  QObject::connect(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged, m_watcher, [&](qint64 roomId, qint64) {
    // Every name of the room is cached anew before the first signal.
    seenInSlot.append(m_watcher->roomDisplayName(roomId, 1) + "|" + m_watcher->roomDisplayName(roomId, 2));
  });
  QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);

  m_engine->roomEngine()->updateRoom(room(20, RoomType::Public, "Crew"));

  EXPECT_EQ(pairs(spy), (QList<NamePair>{{20, 2}, {20, 1}}));
  EXPECT_EQ(seenInSlot, (QList<QString>{"Crew|Crew", "Crew|Crew"}));
  EXPECT_EQ(m_watcher->roomDisplayName(20, 1), "Crew");

  spy.clear();
  m_engine->roomEngine()->updateRoom(room(20, RoomType::Public, "Crew"));  // same name
  EXPECT_TRUE(spy.isEmpty());
}

TEST_F(RoomsDisplayNamesWatcherTest, NewNicknameSignalsOnlyTheNamesItChanges) {
  for (qint64 roomId : {10, 20, 21})
    for (qint64 viewerId : {1, 2})
      m_watcher->roomDisplayName(roomId, viewerId);
  QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);

  renameUser(2, "Robert");

  // Room 10 as Bob sees it and the named room 20 stay as they were.
  EXPECT_EQ(pairs(spy), (QList<NamePair>{{10, 1}, {21, 2}, {21, 1}}));
  EXPECT_EQ(m_watcher->roomDisplayName(10, 1), "Robert");
  EXPECT_EQ(m_watcher->roomDisplayName(10, 2), "Alice");
  EXPECT_EQ(m_watcher->roomDisplayName(21, 1), "Alice, Robert, Carol");

  spy.clear();
  renameUser(3, "Carol");  // an update that leaves every name as it was
  EXPECT_TRUE(spy.isEmpty());
}

TEST_F(RoomsDisplayNamesWatcherTest, DeletedRoomIsDroppedSilentlyAndComposedAfresh) {
  EXPECT_EQ(m_watcher->roomDisplayName(20, 1), "  Team  ");
  QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);

  m_engine->roomEngine()->deleteRoomByRoomId(20);
  // Stored again behind the engine's back: only a dropped cache entry can show the new name.
  m_storage->roomDao()->insertOrReplaceRoom(room(20, RoomType::Public, "Reborn"));

  EXPECT_TRUE(spy.isEmpty());
  EXPECT_EQ(m_watcher->roomDisplayName(20, 1), "Reborn");
}

TEST_F(RoomsDisplayNamesWatcherTest, AnUnnamedRoomFollowsMembersWhoComeAndGo) {
  addUser(4, "Dave");
  EXPECT_EQ(m_watcher->roomDisplayName(21, 1), "Alice, Bob, Carol");
  EXPECT_EQ(m_watcher->roomDisplayName(21, -1), "Alice, Bob, Carol");  // a viewer who is no member
  QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);
  m_events.clear();

  m_engine->userToRoomRelationEngine()->createUserToRoomRelation(UserToRoomRelation(4, 21, UserToRoomRelationProperties()));
  EXPECT_EQ(m_watcher->roomDisplayName(21, 1), "Alice, Bob, Carol, Dave");
  EXPECT_EQ(m_watcher->roomDisplayName(21, -1), "Alice, Bob, Carol, Dave");
  EXPECT_EQ(spy.size(), 2);

  spy.clear();
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(3, 21);
  EXPECT_EQ(m_watcher->roomDisplayName(21, 1), "Alice, Bob, Dave");
  EXPECT_EQ(m_watcher->roomDisplayName(21, -1), "Alice, Bob, Dave");
  EXPECT_EQ(spy.size(), 2);

  // A new room is composed when first asked; nothing cached changes.
  spy.clear();
  createRoom(22, RoomType::Public, QString(), {1, 4});
  EXPECT_TRUE(spy.isEmpty());
  EXPECT_EQ(eventTypes(), (QList<EngineEventType::Value>{EngineEventType::UserToRoomRelationCreated,
                                                         EngineEventType::UserToRoomRelationDeleted,
                                                         EngineEventType::RoomCreated}));
}

TEST_F(RoomsDisplayNamesWatcherTest, APrivateRoomStoredBeforeItsMembershipsTakesThePeersName) {
  // As a synchronisation stores it: the room first, its memberships later, one by one.
  m_storage->roomDao()->insertOrReplaceRoom(room(30, RoomType::Private, QString()));
  EXPECT_EQ(m_watcher->roomDisplayName(30, 1), "30");
  QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);

  m_engine->userToRoomRelationEngine()->createUserToRoomRelation(UserToRoomRelation(2, 30, UserToRoomRelationProperties()));
  EXPECT_EQ(m_watcher->roomDisplayName(30, 1), "Bob");
  EXPECT_EQ(pairs(spy), (QList<NamePair>{{30, 1}}));

  spy.clear();
  m_engine->userToRoomRelationEngine()->createUserToRoomRelation(UserToRoomRelation(1, 30, UserToRoomRelationProperties()));
  EXPECT_EQ(m_watcher->roomDisplayName(30, 1), "Bob");
  EXPECT_TRUE(spy.isEmpty());

  // The peer leaves: the room is named after nobody but itself again.
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationByUserIdAndRoomId(2, 30);
  EXPECT_EQ(m_watcher->roomDisplayName(30, 1), "30");
  EXPECT_EQ(pairs(spy), (QList<NamePair>{{30, 1}}));
}

// A room of a company gets its members one announcement each: each costs the names cached for the
// room (here the one viewer who asked), not a visit of every member so far.
TEST_F(RoomsDisplayNamesWatcherTest, MembersArrivingOneByOneCheckTheCachedNamesAlone) {
  constexpr int kArrivals = 300;
  for (int i = 0; i < kArrivals; ++i)
    addUser(100 + i, QStringLiteral("Member %1").arg(i));
  const struct {
    qint64 roomId;
    bool isRenamedByEachArrival;
  } cases[] = {{20, false}, {21, true}};
  for (const auto& c : cases) {
    m_watcher->roomDisplayName(c.roomId, 1);
    QSignalSpy spy(m_watcher, &RoomsDisplayNamesWatcher::roomDisplayNameChanged);
    const qint64 visitsBefore = m_watcher->viewerVisitCount();

    for (int i = 0; i < kArrivals; ++i)
      m_engine->userToRoomRelationEngine()->createUserToRoomRelation(
          UserToRoomRelation(100 + i, c.roomId, UserToRoomRelationProperties()));

    EXPECT_EQ(m_watcher->viewerVisitCount() - visitsBefore, kArrivals) << c.roomId;
    EXPECT_EQ(spy.size(), c.isRenamedByEachArrival ? kArrivals : 0) << c.roomId;
    EXPECT_EQ(m_watcher->roomDisplayName(c.roomId, 1),
              RoomsDisplayNamesWatcher::composeRoomDisplayName(c.roomId, 1, m_engine.get()))
        << c.roomId;
  }
}

// Most rooms have one viewer, some several: each viewer's name of a room is kept and replaced on
// its own, a pair never cached reads as null, and dropping a room leaves the others.
TEST(RoomDisplayNameHashTest, EachViewersNameOfARoomIsKeptReplacedAndDroppedWithItsRoom) {
  RoomDisplayNameHash hash;
  hash.insert(10, 1, "Bob");
  hash.insert(10, 2, "Alice");
  hash.insert(10, 3, "Alice, Bob");
  hash.insert(20, 1, "Team");
  hash.insert(10, 2, "Alicia");

  EXPECT_EQ(hash.value(10, 1), "Bob");
  EXPECT_EQ(hash.value(10, 2), "Alicia");
  EXPECT_EQ(hash.value(10, 3), "Alice, Bob");
  EXPECT_EQ(hash.value(20, 1), "Team");
  EXPECT_TRUE(hash.value(20, 2).isNull());
  EXPECT_TRUE(hash.value(30, 1).isNull());
  QList<qint64> viewers = hash.userIdsByRoomId(10);
  std::sort(viewers.begin(), viewers.end());
  EXPECT_EQ(viewers, (QList<qint64>{1, 2, 3}));
  EXPECT_EQ(hash.userIdsByRoomId(20), QList<qint64>{1});
  EXPECT_TRUE(hash.userIdsByRoomId(30).isEmpty());

  hash.removeByRoomId(10);
  EXPECT_TRUE(hash.value(10, 1).isNull());
  EXPECT_TRUE(hash.userIdsByRoomId(10).isEmpty());
  EXPECT_EQ(hash.value(20, 1), "Team");
}
