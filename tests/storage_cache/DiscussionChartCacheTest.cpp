/*
 * Checks that a room's discussion chart held in memory is read from the database once and then
 * patched by message writes into what the database would build. The fixture stores its messages
 * through the database's own DAO and puts a counting DAO between that and the cache, so expected
 * charts are fetched without adding to the count. The tests on writes load a chart first, because
 * a write leaves a chart that is not held unloaded. The last two tests use DiscussionChartCache
 * directly, for saving, restoring and refusing snapshots.
 */
#include "storage_cache/impl/DiscussionChartCache.h"

#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::DiscussionChartCache;
using storage_cache_impl::TextMessageCache;

namespace {

// Room 10: top-level 1 with replies 2 and 3, top-level 4 with reply 5; room 11: top-level 6.
class DiscussionChartCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage :
         {makeTextMessage(1, kAlice, 10), makeTextMessage(2, kBob, 10, 1), makeTextMessage(3, kAlice, 10, 1),
          makeTextMessage(4, kBob, 10), makeTextMessage(5, kAlice, 10, 4), makeTextMessage(6, kCarol, 11)})
      databaseTextMessages()->insertTextMessage(textMessage);
    // databaseChart() goes round this counter, so the comparisons themselves do not show up in
    // chartReads().
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    // The cache was given raw pointers to the counting DAO and the fixture's storage, so it goes
    // before the base class takes its own parts down.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  int chartReads() const { return m_counting->calls("discussionChartByRoomId"); }

  // Charts have no equality of their own; their byte form holds every field.
  static QByteArray bytes(const DiscussionChart& chart) { return chart.toByteArray(); }
  QByteArray databaseChart(qint64 roomId) const { return bytes(databaseTextMessages()->discussionChartByRoomId(roomId)); }

  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

TEST_F(DiscussionChartCacheTest, ARoomsChartIsReadOnce) {
  EXPECT_EQ(bytes(m_cache->discussionChartByRoomId(10)), databaseChart(10));
  EXPECT_EQ(bytes(m_cache->discussionChartByRoomId(10)), databaseChart(10));
  EXPECT_EQ(chartReads(), 1);
  const DiscussionChart chart = m_cache->discussionChartByRoomId(10);
  EXPECT_EQ(chart.topLevelTextMessageIds(), FlatSet<qint64>({1, 4}));
  EXPECT_EQ(chart.childrenTextMessageIds(1), FlatSet<qint64>({2, 3}));
}

TEST_F(DiscussionChartCacheTest, WritesPatchTheHeldChartAsTheDatabaseWouldBuildIt) {
  struct Case {
    const char* name;
    std::function<void(TextMessageCache*)> write;
  };
  // The order matters, since the writes build on each other: 5 is deleted and leaves 4 without
  // replies, 7 becomes its new reply, and 4 then goes under 1 while 7 still hangs below 4. After
  // the move to room 11, room 10 has the top-level messages 1, 3 and 8 with 2 and 7 under 1, and
  // room 11 has 4 and 6.
  const QList<Case> cases = {
      {"the only reply of 4 deleted", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(5); }},
      {"a new reply", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(7, kBob, 10, 4)); }},
      {"a new top-level message", [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(8, kBob, 10)); }},
      {"a reply becomes top-level", [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(3, kAlice, 10)); }},
      {"a top-level message becomes a reply",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(4, kBob, 10, 1)); }},
      {"a reply moves to another parent",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(7, kBob, 10, 1)); }},
      {"a message moves to room 11", [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(4, kBob, 11)); }},
      {"a new creation time",
       [](TextMessageCache* c) {
         // Room 10 and parent 1 stay as they were, so a patch that acted on a changed room or
         // parent alone would leave the old creation time in the chart.
         c->updateTextMessage(TextMessage(2, kBob, 10, 1, TextMessageType::Regular, TextMarkupType::TextPlain, "x",
                                          TextMessageProperties(), 1, 2));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on the file as the previous ones left it, both charts held.
    m_cache->discussionChartByRoomId(10);
    m_cache->discussionChartByRoomId(11);
    // Reset after the warming calls, so the zero below speaks for the write and the lookups after
    // it.
    m_counting->resetCalls();
    c.write(m_cache.get());
    // Both rooms are compared because a move has to take the message out of one chart and add it
    // to the other.
    for (const qint64 roomId : {10, 11})
      EXPECT_EQ(bytes(m_cache->discussionChartByRoomId(roomId)), databaseChart(roomId)) << roomId;
    EXPECT_EQ(chartReads(), 0);
  }
}

TEST_F(DiscussionChartCacheTest, AReplyIsListedUnderItsParentWithItsCreationTimeWithoutARead) {
  m_cache->discussionChartByRoomId(10);
  m_counting->resetCalls();
  m_cache->insertTextMessage(makeTextMessage(7, kBob, 10, 1));
  const DiscussionChart chart = m_cache->discussionChartByRoomId(10);
  EXPECT_EQ(chart.childrenTextMessageIds(1), FlatSet<qint64>({2, 3, 7}));
  EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap().value(7), 5007);
  EXPECT_EQ(chartReads(), 0);

  m_cache->deleteTextMessageByTextMessageId(5);
  EXPECT_FALSE(m_cache->discussionChartByRoomId(10).hasChildren(4));
}

TEST_F(DiscussionChartCacheTest, AWriteInARoomWithoutAChartLoadsNothing) {
  m_cache->discussionChartByRoomId(10);
  m_cache->insertTextMessage(makeTextMessage(7, kBob, 11, 6));
  // Asking for room 11's chart would load it, so the number of held charts is taken from
  // toString(): 1, for room 10.
  EXPECT_TRUE(m_cache->toString().contains("m_discussionChartCache.size()=1"));
  EXPECT_EQ(bytes(m_cache->discussionChartByRoomId(11)), databaseChart(11));
}

// Chosen on purpose: a reply may arrive before its parent (synchronisation fetches pages of the
// room in any order), and the chart then already lists the parent as a top-level message of the
// room; the database lists only messages it holds. Once the parent arrives both agree again.
TEST_F(DiscussionChartCacheTest, AReplyWhoseParentIsUnknownListsTheParentAmongTheTopLevelMessages) {
  // Held before the write; otherwise the lookup below would load the database's chart, which does
  // not list 20.
  m_cache->discussionChartByRoomId(11);
  m_cache->insertTextMessage(makeTextMessage(30, kCarol, 11, 20));
  EXPECT_EQ(m_cache->discussionChartByRoomId(11).topLevelTextMessageIds(), FlatSet<qint64>({6, 20}));
  EXPECT_EQ(databaseTextMessages()->discussionChartByRoomId(11).topLevelTextMessageIds(), FlatSet<qint64>({6}));

  m_cache->insertTextMessage(makeTextMessage(20, kCarol, 11));
  // The byte forms include the creation times, so the entry for 20 has to gain its time when the
  // message itself arrives.
  EXPECT_EQ(bytes(m_cache->discussionChartByRoomId(11)), databaseChart(11));
}

TEST_F(DiscussionChartCacheTest, ASavedCacheAnswersTheSameWithoutTheDatabase) {
  DiscussionChartCache original(m_counting.get());
  // Room 12 has no messages; its empty chart still counts as a held answer, which is why the
  // restored size is 3 and no call is made for it.
  for (const qint64 roomId : {10, 11, 12})
    original.discussionChartByRoomId(roomId);

  CountingTextMessageDao counting(databaseTextMessages());
  DiscussionChartCache restored(&counting);
  ASSERT_TRUE(restored.fromByteArray(original.toByteArray()));
  EXPECT_EQ(restored.size(), 3);
  for (const qint64 roomId : {10, 11, 12})
    EXPECT_EQ(bytes(restored.discussionChartByRoomId(roomId)), databaseChart(roomId)) << roomId;
  EXPECT_EQ(counting.totalCalls(), 0);

  // A cache without charts saves as no bytes, and reading no bytes succeeds and drops the three
  // charts held.
  EXPECT_EQ(DiscussionChartCache(&counting).toByteArray(), QByteArray());
  EXPECT_TRUE(restored.fromByteArray(QByteArray()));
  EXPECT_EQ(restored.size(), 0);
}

TEST_F(DiscussionChartCacheTest, BadSnapshotElementsLeaveTheCacheAsItWas) {
  DiscussionChartCache cache(m_counting.get());
  cache.discussionChartByRoomId(10);
  const QByteArray chart11 = databaseTextMessages()->discussionChartByRoomId(11).toByteArray();

  // A snapshot alternates room ids and chart bytes. The pair for room 11 is valid and comes first,
  // so a reader that stored pairs as it went would end up holding two charts; the size of 1
  // expected below rules that out.
  ArgList secondChartEmpty;
  secondChartEmpty.appendInt64(11);
  secondChartEmpty.appendByteArray(chart11);
  secondChartEmpty.appendInt64(12);
  secondChartEmpty.appendByteArray(QByteArray());
  ArgList roomWithoutChart;
  roomWithoutChart.appendInt64(11);
  roomWithoutChart.appendByteArray(chart11);
  roomWithoutChart.appendInt64(12);
  ArgList unreadableChart;
  unreadableChart.appendInt64(11);
  unreadableChart.appendByteArray("no chart");
  const QList<std::pair<const char*, QByteArray>> cases = {{"second chart empty", secondChartEmpty.data()},
                                                           {"room id without its chart", roomWithoutChart.data()},
                                                           {"unreadable chart", unreadableChart.data()},
                                                           {"no argument list", QByteArray("\xff\xff", 2)}};
  for (const auto& [name, bytesToRead] : cases) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_FALSE(cache.fromByteArray(bytesToRead));
    // The reader's own text, alone on its line.
    if (std::string(name) == "no argument list") {
      EXPECT_TRUE(log.messages(QtCriticalMsg).contains("Cannot create ArgList from QByteArray"))
          << log.messages().join("\n").toStdString();
    }
    EXPECT_EQ(cache.size(), 1);
    EXPECT_EQ(bytes(cache.discussionChartByRoomId(10)), databaseChart(10));
  }
}

}  // namespace
