/*
 * Checks the charts that a TextMessageCache keeps per issue filter. Each chart from the cache is
 * compared, as text, with one asked straight from the database, while a counting layer between the
 * two tells how many chart reads got through. The rows are put into the database before the cache
 * exists, so each test starts with no chart held and a count of zero.
 */
#include "storage_cache/impl/IssueChartCache.h"

#include <gtest/gtest.h>

#include "core/prime/CsvUtil.h"
#include "core/prime/DataLayerException.h"
#include "storage_cache/impl/TextMessageCache.h"
#include "MessageCacheFixture.h"

using namespace message_cache_test;
using storage_cache_impl::TextMessageCache;

namespace {

IssueFilter filterOfRooms(const FlatSet<qint64>& roomIds) {
  return IssueFilter({}, roomIds, {}, {}, {}, {}, false);
}

// Issue charts have no equality of their own: every field, statuses in ascending order.
QString text(const IssueChart& chart) {
  // A status is written only if the chart holds it, so a status with an empty list still differs
  // from a missing one.
  QStringList parts;
  for (const IssueStatus& status : IssueStatus::all())
    if (chart.textMessageIdsByIssueStatus().contains(status))
      parts << status.name() + ':' + CsvUtil::toCsv(chart.textMessageIdsByIssueStatus(status).list(), 10);
  parts << "rooms:" + CsvUtil::toCsv(chart.roomIds().list(), 10) << "users:" + CsvUtil::toCsv(chart.userIds().list(), 10)
        << "assignees:" + CsvUtil::toCsv(chart.assigneesUserIds().list(), 10);
  return parts.join(' ');
}

// Issues 1 (room 10, to do, assigned to bob), 2 (room 10, done), 3 (room 11, to do); message 4 is
// a regular one.
class IssueChartCacheTest : public MessageCacheFixture {
 protected:
  void SetUp() override {
    // The base class makes the database that the inserts below write to, so it has to run first.
    MessageCacheFixture::SetUp();
    for (const TextMessage& textMessage :
         {makeIssue(1, kAlice, 10, IssueStatus::ToDo, {kBob}), makeIssue(2, kBob, 10, IssueStatus::Done),
          makeIssue(3, kCarol, 11, IssueStatus::ToDo), makeTextMessage(4, kAlice, 10)})
      databaseTextMessages()->insertTextMessage(textMessage);
    // The cache gets plain pointers to the counter and the storage cache, so both must exist
    // before it and outlive it.
    m_counting = std::make_unique<CountingTextMessageDao>(databaseTextMessages());
    m_cache = std::make_unique<TextMessageCache>(m_counting.get(), m_storageCache.get());
  }

  void TearDown() override {
    // The cache goes first, because the base class then destroys the storage cache it points to.
    m_cache.reset();
    MessageCacheFixture::TearDown();
  }

  int chartReads() const { return m_counting->calls("issueChart"); }
  // Asks past the counter, so working out an expected chart never changes chartReads().
  QString databaseChart(const IssueFilter& filter) const { return text(databaseTextMessages()->issueChart(filter)); }

  // The counts expected below rest on these being four different filters to the cache.
  const QList<IssueFilter> m_filters = {
      IssueFilter(), filterOfRooms({10}), IssueFilter({}, {}, {kBob}, {}, {}, {}, false),
      IssueFilter({}, {}, {}, {}, {IssueStatus::ToDo}, {}, true)};
  std::unique_ptr<CountingTextMessageDao> m_counting;
  std::unique_ptr<TextMessageCache> m_cache;
};

TEST_F(IssueChartCacheTest, AFilterIsAskedOnceAndAFilterWithoutRoomsStandsForAllCurrentRooms) {
  for (const IssueFilter& filter : m_filters)
    EXPECT_EQ(text(m_cache->issueChart(filter)), databaseChart(filter)) << filter.toString().toStdString();
  EXPECT_EQ(chartReads(), 4);
  for (const IssueFilter& filter : m_filters)
    m_cache->issueChart(filter);
  EXPECT_EQ(chartReads(), 4);

  // Naming exactly the rooms that exist is the same filter as naming none.
  m_cache->issueChart(filterOfRooms({10, 11, 12}));
  EXPECT_EQ(chartReads(), 4);
  // Still four entries: the filter naming rooms 10, 11 and 12 found the chart of IssueFilter() and
  // added none of its own.
  EXPECT_TRUE(m_cache->toString().contains("m_issueChartCache.size()=4"));

  // A new room makes the filter without rooms a new one.
  m_storageCache->roomDao()->insertOrReplaceRoom(makeRoom(13));
  // IssueFilter() now stands for rooms 10 to 13, which has no chart yet, hence the fifth read.
  EXPECT_EQ(text(m_cache->issueChart(IssueFilter())), databaseChart(IssueFilter()));
  EXPECT_EQ(chartReads(), 5);
}

TEST_F(IssueChartCacheTest, OnlyWritesOfIssuesDropTheCharts) {
  struct Case {
    const char* name;
    std::function<void(TextMessageCache*)> write;
    bool dropsCharts;
  };
  // The cases share one cache and database and build on each other, so their order matters:
  // message 10 is inserted by the first and deleted by the third, and message 4 must stay regular
  // until it becomes an issue.
  const QList<Case> cases = {
      {"insert of a regular message",
       [](TextMessageCache* c) { c->insertTextMessage(makeTextMessage(10, kAlice, 10)); }, false},
      {"update of a regular message", [](TextMessageCache* c) {
         TextMessage m = makeTextMessage(4, kAlice, 10);
         m.setText("edited");
         c->updateTextMessage(m);
       }, false},
      {"delete of a regular message", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(10); }, false},
      {"read marks", [](TextMessageCache* c) { c->setTextMessageReadTimestampsByTextMessageIds({1, 2}, kAlice, 1); },
       false},
      {"insert of an issue", [](TextMessageCache* c) { c->insertTextMessage(makeIssue(11, kBob, 11, IssueStatus::Done)); },
       true},
      {"update of an issue's status",
       [](TextMessageCache* c) { c->updateTextMessage(makeIssue(1, kAlice, 10, IssueStatus::InProgress, {kBob})); },
       true},
      {"an issue becomes a regular message",
       [](TextMessageCache* c) { c->updateTextMessage(makeTextMessage(2, kBob, 10)); }, true},
      {"a regular message becomes an issue",
       [](TextMessageCache* c) { c->updateTextMessage(makeIssue(4, kAlice, 10, IssueStatus::ToDo, {kBob})); }, true},
      {"delete of an issue", [](TextMessageCache* c) { c->deleteTextMessageByTextMessageId(3); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills the cache for the first case; later cases find the charts that the previous comparison
    // read.
    for (const IssueFilter& filter : m_filters)
      m_cache->issueChart(filter);
    m_counting->resetCalls();
    c.write(m_cache.get());
    for (const IssueFilter& filter : m_filters)
      EXPECT_EQ(text(m_cache->issueChart(filter)), databaseChart(filter)) << filter.toString().toStdString();
    // One issue write drops the charts of all four filters, even those it cannot change: issue 11
    // goes to room 11, yet the chart of room 10 is read again too.
    EXPECT_EQ(chartReads(), c.dropsCharts ? m_filters.size() : 0);
  }
}

TEST_F(IssueChartCacheTest, AFailedReadStoresNoChart) {
  {
    // The inner block ends the renaming, so the table is back for the read that must succeed.
    TableAway away(m_database, "TEXT_MESSAGE");
    EXPECT_THROW(m_cache->issueChart(IssueFilter()), DataLayerException);
  }
  EXPECT_TRUE(m_cache->toString().contains("m_issueChartCache.size()=0"));
  EXPECT_EQ(text(m_cache->issueChart(IssueFilter())), databaseChart(IssueFilter()));
}

}  // namespace
