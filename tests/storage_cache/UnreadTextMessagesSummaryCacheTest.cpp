/*
 * Tests the per-user maps of unread messages kept by TextMessageCache: how they are loaded,
 * patched by writes, dropped on membership changes, and saved and restored. Most tests load some
 * users, reset the counting DAO, write through the cache and compare the answer with the
 * database's own count; zero summary reads then prove that the map was patched and not read again.
 * A second fixture swaps in a DAO that holds background reads back, so that writes, a second
 * asker, a clear or the cache's end can be placed while a read is still running.
 */
#include "storage_cache/impl/UnreadTextMessagesSummaryCache.h"

#include <gtest/gtest.h>

#include <QPromise>

#include <utility>
#include <vector>

#include "core/prime/DataLayerException.h"
#include "core/serialization/ArgList.h"
#include "storage/impl/TextMessageDaoImpl.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::TextMessageCache;
using storage_cache_impl::UnreadTextMessagesSummaryCache;

namespace {

using RoomMap = QMap<qint64, FlatSet<qint64>>;

// Messages 1..4 in room 10 (alice and bob), 5..6 in room 11 (alice and carol); alice has read 2,
// bob has read 1 and 2.
class UnreadTextMessagesSummaryCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    seedMessages();
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    // The cache points to the storage cache of the base fixture, so it has to go first.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  // Replaces every message of the file with the six above.
  void seedMessages() {
    // Works beneath the cache, which learns nothing of it: a test that seeds again must clear the
    // cache afterwards. Messages added by an earlier case, such as 7, go as well.
    for (const qint64 id : databaseTextMessages()->selectAllTextMessageIds())
      databaseTextMessages()->deleteTextMessageByTextMessageId(id);
    for (const TextMessage& textMessage :
         {makeTextMessage(1, kBob, 10, 0, {kBob}), makeTextMessage(2, kAlice, 10, 0, {kAlice, kBob}),
          makeTextMessage(3, kBob, 10), makeTextMessage(4, kBob, 10, 3), makeTextMessage(5, kCarol, 11),
          makeTextMessage(6, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
  }

  // Checks on each call that the summary is not null and belongs to the user asked for, so that an
  // empty map can only mean that nothing is unread.
  RoomMap unread(qint64 userId) {
    const UnreadTextMessagesSummary summary = m_cache->unreadTextMessagesSummaryByUserId(userId);
    EXPECT_FALSE(summary.isNull());
    EXPECT_EQ(summary.userId(), userId);
    return summary.roomIdToUnreadTextMessageIdsMap();
  }

  // Asks beneath the counter, so comparing with the database does not raise summaryReads().
  RoomMap databaseUnread(qint64 userId) const {
    return databaseTextMessages()->unreadTextMessagesSummaryByUserId(userId).roomIdToUnreadTextMessageIdsMap();
  }

  // Counts only reads made on the asking thread; background reads are counted under their own
  // name.
  int summaryReads() const { return m_counting->calls("unreadTextMessagesSummaryByUserId"); }

  // Declared before m_cache so that it is destroyed after it: the cache keeps a plain pointer to
  // it.
  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

TEST_F(UnreadTextMessagesSummaryCacheTest, AUserIsReadOnceAndAUserWithoutUnreadGetsAnEmptySummary) {
  // Message 2 is missing because alice has read it.
  EXPECT_EQ(unread(kAlice), RoomMap({{10, {1, 3, 4}}, {11, {5, 6}}}));
  EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));
  EXPECT_EQ(summaryReads(), 1);
  // Having nothing unread is an answer too, and it takes one read of its own, which makes two.
  EXPECT_EQ(unread(kDave), RoomMap());
  EXPECT_EQ(summaryReads(), 2);
}

TEST_F(UnreadTextMessagesSummaryCacheTest, WritesPatchTheLoadedUsersAsTheDatabaseWouldCount) {
  // The maps are the whole expected state of each user after the write. A room without unread
  // messages has no key at all, rather than an empty set.
  struct Case {
    const char* name;
    std::function<void(TextMessageCache*)> write;
    RoomMap alice;
    RoomMap bob;
  };
  const QList<Case> cases = {
      {"insert unread for alice and bob",
       [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(7, kCarol, 10)); },
       {{10, {1, 3, 4, 7}}, {11, {5, 6}}},
       {{10, {3, 4, 7}}}},
      {"insert read by bob", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(7, kBob, 10, 0, {kBob})); },
       {{10, {1, 3, 4, 7}}, {11, {5, 6}}},
       {{10, {3, 4}}}},
      {"insert in a room bob is not in",
       [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(7, kCarol, 11)); },
       {{10, {1, 3, 4}}, {11, {5, 6, 7}}},
       {{10, {3, 4}}}},
      {"insert in a room of neither", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(7, kCarol, 12)); },
       {{10, {1, 3, 4}}, {11, {5, 6}}},
       {{10, {3, 4}}}},
      {"delete the last unread of bob's room",
       [](TextMessageCache* c) {
         // 3 and 4 are all that bob has unread in room 10, so the room must vanish from his map,
         // while alice keeps message 1 there.
         c->deleteTextMessageByTextMessageId(4);
         c->deleteTextMessageByTextMessageId(3);
       },
       {{10, {1}}, {11, {5, 6}}},
       {}},
      {"update that removes alice from the readers",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(2, kAlice, 10, 0, {kBob})); },
       {{10, {1, 2, 3, 4}}, {11, {5, 6}}},
       {{10, {3, 4}}}},
      {"update that adds bob to the readers",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(3, kBob, 10, 0, {kBob})); },
       {{10, {1, 3, 4}}, {11, {5, 6}}},
       {{10, {4}}}},
      {"update moving a message from 10 to 11",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(3, kBob, 11)); },
       {{10, {1, 4}}, {11, {3, 5, 6}}},
       {{10, {4}}}},
      {"read marks of two ids by alice",
       [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({3, 5}, kAlice, 1); },
       {{10, {1, 4}}, {11, {6}}},
       {{10, {3, 4}}}},
      {"read marks emptying alice's room 11",
       [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({5, 6}, kAlice, 1); },
       {{10, {1, 3, 4}}},
       {{10, {3, 4}}}},
      {"alice reads all of room 10",
       [](TextMessageCache* c) { EXPECT_EQ(c->setReadTimestampsForUnreadTextMessagesInRoom(10, kAlice, 1),
                                           FlatSet<qint64>({1, 3, 4})); },
       {{11, {5, 6}}},
       {{10, {3, 4}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeding comes before the clear: the other way round would also work only as long as nothing
    // loaded a map in between.
    seedMessages();
    m_cache->clear();
    // Loading both users is a precondition of the case, since only loaded maps can be patched. It
    // also shows that the case starts from the database's state.
    ASSERT_EQ(unread(kAlice), databaseUnread(kAlice));
    ASSERT_EQ(unread(kBob), databaseUnread(kBob));
    m_counting->resetCalls();

    c.write(m_cache.get());

    // The written-out maps catch a mistake that cache and database share; the comparison with the
    // database below catches the two drifting apart.
    EXPECT_EQ(unread(kAlice), c.alice);
    EXPECT_EQ(unread(kBob), c.bob);
    EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));
    EXPECT_EQ(unread(kBob), databaseUnread(kBob));
    // Four questions were answered since the write without one summary read, so the maps were
    // patched in place.
    EXPECT_EQ(summaryReads(), 0);
  }
}

TEST_F(UnreadTextMessagesSummaryCacheTest, ReadMarksOfOneUserLeaveTheOtherUsersAlone) {
  unread(kAlice);
  unread(kBob);
  // These are bob's last two unread messages. Alice has the same two unread, so a patch applied to
  // the wrong user would show in her map.
  m_cache->setTextMessageReadTimestampsByTextMessageIds({3, 4}, kBob, 1);
  EXPECT_EQ(unread(kBob), RoomMap());
  EXPECT_EQ(unread(kAlice), RoomMap({{10, {1, 3, 4}}, {11, {5, 6}}}));
}

// A new message is patched into the summaries by walking either the room's members or the loaded
// users, whichever is shorter: each walk must reach every loaded member, the first and the last
// included, and nobody else.
TEST_F(UnreadTextMessagesSummaryCacheTest, AMessageInARoomOfFewOrManyMembersPatchesEachLoadedMemberOnly) {
  struct Case {
    const char* name;
    int otherMembers;
  };
  UserToRoomRelationDao* memberships = m_storageCache->userToRoomRelationDao();
  // Five users are loaded below. With 3 others room 12 has 4 members, so the members are the
  // shorter walk; with 200 others it has 201, and the loaded users are.
  for (const Case& c : {Case{"few members", 3}, Case{"many members", 200}}) {
    SCOPED_TRACE(c.name);
    // Room 12: bob and users 100 onwards; neither alice nor carol.
    const qint64 first = 100;
    // The last id is 100 + 3 - 1 = 102 in the first round and 299 in the second.
    const qint64 last = first + c.otherMembers - 1;
    seedMessages();
    memberships->insertOrReplaceUserToRoomRelation(makeMembership(kBob, 12));
    for (qint64 userId = first; userId <= last; ++userId) {
      m_storageCache->userDao()->insertOrReplaceUser(makeUser(userId, QStringLiteral("user%1").arg(userId)));
      memberships->insertOrReplaceUserToRoomRelation(makeMembership(userId, 12));
    }
    // Drops the maps loaded in the previous round, which were made before the new memberships and
    // the new seeding.
    m_cache->clear();
    // Alice and carol are not in room 12 and must stay unchanged; first and last are the two ends
    // of the added members.
    const QList<qint64> loaded = {kAlice, kBob, kCarol, first, last};
    for (const qint64 userId : loaded)
      ASSERT_EQ(unread(userId), databaseUnread(userId));
    m_counting->resetCalls();

    // Bob is a member but already among the readers, so the message must reach the other loaded
    // members and not him.
    m_cache->insertTextMessage(makeTextMessage(7, kCarol, 12, 0, {kBob}));

    EXPECT_EQ(unread(kBob), RoomMap({{10, {3, 4}}}));
    EXPECT_EQ(unread(first), RoomMap({{12, {7}}}));
    EXPECT_EQ(unread(last), RoomMap({{12, {7}}}));
    for (const qint64 userId : loaded)
      EXPECT_EQ(unread(userId), databaseUnread(userId)) << "user " << userId;
    EXPECT_EQ(summaryReads(), 0);
  }
}

// The membership cache tells the text message cache of every membership write; joining or leaving a
// room must show in the counts at once, not after the next clear.
TEST_F(UnreadTextMessagesSummaryCacheTest, JoiningAndLeavingARoomChangeTheSummaryAtOnce) {
  // Uses the storage cache's own message DAO instead of m_cache, because that is the one the
  // membership writes have to notify.
  TextMessageDao* messages = m_storageCache->textMessageDao();
  UserToRoomRelationDao* memberships = m_storageCache->userToRoomRelationDao();
  ASSERT_EQ(messages->unreadTextMessagesSummaryByUserId(kBob).roomIdToUnreadTextMessageIdsMap(),
            RoomMap({{10, {3, 4}}}));

  // Messages 5 and 6 were there before bob joined and count as unread for him from then on.
  memberships->insertOrReplaceUserToRoomRelation(makeMembership(kBob, 11));
  EXPECT_EQ(messages->unreadTextMessagesSummaryByUserId(kBob).roomIdToUnreadTextMessageIdsMap(),
            RoomMap({{10, {3, 4}}, {11, {5, 6}}}));

  memberships->deleteUserToRoomRelationByUserIdAndRoomId(kBob, 10);
  EXPECT_EQ(messages->unreadTextMessagesSummaryByUserId(kBob).roomIdToUnreadTextMessageIdsMap(),
            RoomMap({{11, {5, 6}}}));
  EXPECT_EQ(messages->unreadTextMessagesSummaryByUserId(kBob).roomIdToUnreadTextMessageIdsMap(),
            databaseUnread(kBob));
}

TEST_F(UnreadTextMessagesSummaryCacheTest, AMembershipChangeDropsOnlyThatUser) {
  unread(kAlice);
  unread(kBob);
  m_counting->resetCalls();
  // The notice is given by hand with no membership written, so only the dropping is tested:
  // alice's map stays, and bob's is read again at the next question.
  m_cache->onUserMembershipChanged(kBob);
  EXPECT_TRUE(m_cache->toString().contains("m_unreadTextMessagesSummaryCache.size()=1"));
  unread(kAlice);
  EXPECT_EQ(summaryReads(), 0);
  unread(kBob);
  EXPECT_EQ(summaryReads(), 1);
}

// Holds each read aside until the test lets it go, so that what the test does after asking happens
// while the read is on its way, however soon the worker is done: a read that ended before the cache
// looked at it is kept at once, and nobody would wait for it.
class AsideReadsHeldUntilLetGo : public CountingTextMessageDao {
 public:
  using CountingTextMessageDao::CountingTextMessageDao;

  // Starts the real read but hands out the future of a second promise, which stays running until
  // letGo() finishes it, however early the worker is done.
  QFuture<UnreadTextMessagesSummary> readUnreadTextMessagesSummaryAside(qint64 userId) override {
    Held held{CountingTextMessageDao::readUnreadTextMessagesSummaryAside(userId), {}};
    // Marks the promise as started, so that the future taken from it reports a running read.
    held.promise.start();
    // Taken before the promise is moved into the list. The future shares the promise's state and
    // stays valid after the move.
    QFuture<UnreadTextMessagesSummary> future = held.promise.future();
    m_held.push_back(std::move(held));
    return future;
  }

  // Each held read ends with what the worker brought.
  void letGo() {
    // Takes the list away before finishing anything, so that a read started in the meantime lands
    // in the emptied m_held and waits for the next call instead of changing the list being walked.
    std::vector<Held> held = std::exchange(m_held, {});
    for (Held& read : held) {
      read.read.waitForFinished();
      // result() needs a result to be there; a read that ended without one ends the held promise
      // without one as well.
      if (read.read.resultCount() > 0)
        read.promise.addResult(read.read.result());
      read.promise.finish();
    }
  }

 private:
  // Pairs the worker's read with the promise the cache is watching. QPromise can only be moved, so
  // a Held can only be moved too.
  struct Held {
    QFuture<UnreadTextMessagesSummary> read;
    QPromise<UnreadTextMessagesSummary> promise;
  };
  std::vector<Held> m_held;
};

// A user's first map is read by a worker thread; what is written meanwhile is kept and applied to
// what the read brings, so that the map is the database's count without the messages ever being
// read on the thread that asks.
class UnreadSummaryReadAsideTest : public UnreadTextMessagesSummaryCacheTest {
 protected:
  void SetUp() override {
    UnreadTextMessagesSummaryCacheTest::SetUp();
    // A static setting that outlasts the test, which is why TearDown puts the default back.
    storage_impl::TextMessageDaoImpl::setSmallDatabaseBytes(0);
    // The base fixture's cache points to the counting DAO replaced below, so it must go before
    // that DAO does.
    m_cache.reset();
    auto held = std::make_unique<AsideReadsHeldUntilLetGo>(databaseTextMessages());
    // m_counting takes over ownership and knows only the base type; this plain pointer keeps
    // letGo() within reach.
    m_held = held.get();
    m_counting = std::move(held);
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }
  void TearDown() override {
    // A cache going away waits for its reads.
    m_held->letGo();
    storage_impl::TextMessageDaoImpl::setSmallDatabaseBytes(
        storage_impl::TextMessageDaoImpl::DefaultSmallDatabaseBytes);
    UnreadTextMessagesSummaryCacheTest::TearDown();
  }
  // Starts the read; the flag is set when it is done.
  void prepare(qint64 userId, bool* ready) {
    // False means that the map is not there yet. The callback writes through the pointer later, so
    // the flag must outlive the read.
    EXPECT_FALSE(m_cache->prepareUnreadTextMessagesSummaryByUserId(userId, [ready] { *ready = true; }));
  }
  // Lets every read go, those started meanwhile too, until the flag is set.
  void letReadsGoUntil(const bool& ready) {
    // The wait runs the event loop between attempts, which lets the cache take in a finished read
    // and start another. A timeout ends only this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          m_held->letGo();
          return ready;
        },
        10'000));
  }

  AsideReadsHeldUntilLetGo* m_held = nullptr;
};

TEST_F(UnreadSummaryReadAsideTest, TheChangesMadeWhileItIsReadAreKept) {
  bool ready = false;
  prepare(kAlice, &ready);
  // Alice starts from 1, 3, 4 in room 10 and 5, 6 in room 11. Message 7 is added, 8 arrives
  // already read by her, 5 is deleted, 1 is marked as read, and marking room 11 takes the
  // remaining 6. That leaves 3, 4 and 7 in room 10 and no entry for room 11.
  m_cache->insertTextMessage(makeTextMessage(7, kCarol, 10));
  m_cache->insertTextMessage(makeTextMessage(8, kCarol, 10, 0, {kAlice}));
  m_cache->deleteTextMessageByTextMessageId(5);
  m_cache->setTextMessageReadTimestampsByTextMessageIds({1}, kAlice, 5000);
  m_cache->setReadTimestampsForUnreadTextMessagesInRoom(11, kAlice, 5000);
  // A second asker waits for the same read.
  bool alsoReady = false;
  prepare(kAlice, &alsoReady);
  letReadsGoUntil(ready);
  EXPECT_TRUE(alsoReady);
  // The map is in memory now, so the call reports it ready at once and needs no callback.
  EXPECT_TRUE(m_cache->prepareUnreadTextMessagesSummaryByUserId(kAlice, {}));
  EXPECT_EQ(unread(kAlice), RoomMap({{10, {3, 4, 7}}}));
  EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));
  EXPECT_EQ(summaryReads(), 0);
  // Two askers, one background read.
  EXPECT_EQ(m_counting->calls("readUnreadTextMessagesSummaryAside"), 1);
}

TEST_F(UnreadSummaryReadAsideTest, AMembershipChangeOrAClearWhileItIsReadReadsAgain) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "clear" : "membership");
    m_cache->clear();
    m_counting->resetCalls();
    bool ready = false;
    prepare(kAlice, &ready);
    // The rounds build on each other: alice leaves room 11 in the first and room 10 in the second,
    // which leaves her no room and an empty map.
    m_storageCache->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(kAlice, clear ? 10 : 11);
    // m_cache is separate from the storage cache's own message cache, so it is told of the change
    // by hand.
    if (clear)
      m_cache->clear();
    else
      m_cache->onUserMembershipChanged(kAlice);
    letReadsGoUntil(ready);
    EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));
    EXPECT_EQ(unread(kAlice), clear ? RoomMap() : RoomMap({{10, {1, 3, 4}}}));
    EXPECT_EQ(summaryReads(), 0);
    // The read under way when the change came cannot be used, so a second one follows before the
    // asker is told.
    EXPECT_EQ(m_counting->calls("readUnreadTextMessagesSummaryAside"), 2);
  }
}

TEST_F(UnreadSummaryReadAsideTest, AskingWithoutWaitingReadsHereAndACacheGoneWhileReadingCallsNobody) {
  bool ready = false;
  prepare(kAlice, &ready);
  // The background read is still held here, and only this thread can let it go. Waiting for it
  // would never end, so the question must be answered by a read of its own.
  EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));
  EXPECT_EQ(summaryReads(), 1);
  // The asker of the background read is still told, and what that read brings must not spoil the
  // map already in place.
  letReadsGoUntil(ready);
  EXPECT_EQ(unread(kAlice), databaseUnread(kAlice));

  // Done, but not yet told: the cache goes before the news comes.
  bool never = false;
  prepare(kBob, &never);
  // Finishing the read only queues the news. The cache is destroyed before events are processed,
  // so the callback must not run; letting go first also keeps the destruction from waiting
  // forever.
  m_held->letGo();
  m_cache.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(never);
}

// A failed read must not register the user with an empty map: the views would show no unread
// messages until the next clear.
TEST_F(UnreadTextMessagesSummaryCacheTest, AFailedReadRegistersNothing) {
  {
    // Takes the table away for this block only, so the question after it can show that the failure
    // left no entry behind.
    TableAway away(m_database, "TEXT_MESSAGE");
    EXPECT_THROW(m_cache->unreadTextMessagesSummaryByUserId(kAlice), DataLayerException);
  }
  EXPECT_TRUE(m_cache->toString().contains("m_unreadTextMessagesSummaryCache.size()=0"));
  EXPECT_EQ(unread(kAlice), RoomMap({{10, {1, 3, 4}}, {11, {5, 6}}}));
}

TEST_F(UnreadTextMessagesSummaryCacheTest, ASavedCacheAnswersTheSameWithoutTheDatabase) {
  UnreadTextMessagesSummaryCache original(m_counting.get(), m_storageCache.get());
  // Dave has nothing unread, yet his empty summary is an entry that must survive saving; without
  // it the restored size would be 3 and his question would reach the database.
  for (const qint64 userId : {kAlice, kBob, kCarol, kDave})
    original.unreadTextMessagesSummaryByUserId(userId);
  const QByteArray bytes = original.toByteArray();

  CountingTextMessageDao counting(databaseTextMessages());
  UnreadTextMessagesSummaryCache restored(&counting, m_storageCache.get());
  ASSERT_TRUE(restored.fromByteArray(bytes));
  EXPECT_EQ(restored.size(), 4);
  for (const qint64 userId : {kAlice, kBob, kCarol, kDave})
    EXPECT_EQ(restored.unreadTextMessagesSummaryByUserId(userId),
              original.unreadTextMessagesSummaryByUserId(userId));
  EXPECT_EQ(counting.totalCalls(), 0);

  // A cache with no users saves as empty bytes, and reading those replaces the four restored users
  // with none.
  UnreadTextMessagesSummaryCache empty(&counting, m_storageCache.get());
  EXPECT_EQ(empty.toByteArray(), QByteArray());
  EXPECT_TRUE(restored.fromByteArray(empty.toByteArray()));
  EXPECT_EQ(restored.size(), 0);
}

TEST_F(UnreadTextMessagesSummaryCacheTest, BadSnapshotElementsLeaveTheCacheAsItWas) {
  UnreadTextMessagesSummaryCache cache(m_counting.get(), m_storageCache.get());
  cache.unreadTextMessagesSummaryByUserId(kBob);
  // A good element placed in front of the bad one: a reader that registered users as it went along
  // would leave alice behind before it failed.
  const QByteArray valid = UnreadTextMessagesSummary(kAlice, {{10, {1}}}).toByteArray();

  ArgList secondEmpty;
  secondEmpty.appendByteArray(valid);
  secondEmpty.appendByteArray(QByteArray());
  ArgList wrongType;
  wrongType.appendByteArray(valid);
  wrongType.appendInt64(5);
  ArgList unreadable;
  unreadable.appendByteArray("no summary");
  const QList<std::pair<const char*, QByteArray>> cases = {{"second element empty", secondEmpty.data()},
                                                           {"element of another type", wrongType.data()},
                                                           {"unreadable element", unreadable.data()},
                                                           {"no argument list", QByteArray("\xff\xff", 2)}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_FALSE(cache.fromByteArray(bytes));
    // The reader's own text, alone on its line.
    if (std::string(name) == "no argument list") {
      EXPECT_TRUE(log.messages(QtCriticalMsg).contains("Cannot create ArgList from QByteArray"))
          << log.messages().join("\n").toStdString();
    }
    // Bob, loaded before the attempt, is still the only user, and his map is unchanged.
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(cache.unreadTextMessagesSummaryByUserId(kBob).roomIdToUnreadTextMessageIdsMap(),
              RoomMap({{10, {3, 4}}}));
  }
}

TEST_F(UnreadTextMessagesSummaryCacheTest, DebugTextNamesEachUserWithTheUnreadCountPerRoom) {
  UnreadTextMessagesSummaryCache cache(m_counting.get(), m_storageCache.get());
  cache.unreadTextMessagesSummaryByUserId(kAlice);
  // Messages 1, 3 and 4 make the 3 for room 10; 5 and 6 make the 2 for room 11.
  EXPECT_EQ(cache.toString(), "UnreadTextMessagesSummaryCache[alice(10:3, 11:2)]");
  ArgList one;
  one.appendByteArray(UnreadTextMessagesSummary(99, {}).toByteArray());
  // Reading replaces the content, so alice is gone. User 99 prints without a name and without
  // rooms, which leaves just the parentheses.
  ASSERT_TRUE(cache.fromByteArray(one.data()));
  EXPECT_EQ(cache.toString(), "UnreadTextMessagesSummaryCache[()]");
}

}  // namespace
