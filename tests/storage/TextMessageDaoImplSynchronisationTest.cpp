// The queries of TEXT_MESSAGE that compute rather than return messages: synchronisation maps and
// checksums, read marks and unread summaries, discussion and issue charts, the id range of a span.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <random>

#include <utility>

#include "MessageTablesTestDatabase.h"
#include "core/time/TimeRange.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"

namespace message_tables_test {
namespace {

using Entries = QList<std::pair<qint64, qint64>>;

// The fixture gives each test its own four users and three rooms without messages or memberships.
// A test writes its rows through the DAO, or through raw SQL where a column must hold bytes the
// DAO would not write, and compares what the computing queries return with values worked out by
// hand or kept in plain maps. GoogleTest builds the fixture anew for each test, so ids can be used
// again from test to test.
class TextMessageDaoImplSynchronisationTest : public MessageTablesTest {
 protected:
  void SetUp() override {
    MessageTablesTest::SetUp();
    // User 99 and room 99 must stay out of these lists, since some cases use them as the unknown
    // user and the unknown room.
    for (qint64 userId : {1, 2, 3, 4})
      addUser(userId);
    // Several tests rely on room 30 having no messages, to show what a query returns for an empty
    // room.
    for (qint64 roomId : {10, 20, 30})
      addRoom(roomId);
  }

  // Inserts one by one in the order of the list. The random chart test depends on that, as it
  // shuffles the list to make the insertion order differ from the id order.
  void insertAll(const QList<TextMessage>& messages) {
    for (const TextMessage& textMessage : messages)
      m_textMessageDao->insertTextMessage(textMessage);
  }

  // Room 10 gets messages 1..count with last-modified times that do not rise with the ids.
  Entries fillRoom(qint64 count) {
    // The entries stand in ascending id order without gaps, so message n is at index n - 1. A test
    // that changes a message must change the entry at that index too.
    Entries entries;
    for (qint64 id = 1; id <= count; ++id) {
      // The remainder falls by 81 from one id to the next and wraps round: ids 1, 2 and 3 end in
      // 919, 838 and 757. As 7919 and 1000 share no factor, no two ids below 1000 get the same
      // time, so a mix-up of two rows shows in the checksum.
      const qint64 lastModified = 1700000000000 + (id * 7919) % 1000;
      m_textMessageDao->insertTextMessage(message(id, 1, 10, 0, 1000 * id, lastModified));
      entries.append({id, lastModified});
    }
    return entries;
  }

  // Reads the message afresh from the DAO, so a test sees what was stored and not its own copy.
  // The result is returned by value because the message it comes from is a temporary.
  TextMessageReadTimestamps readTimestampsOf(qint64 id) {
    return m_textMessageDao->findTextMessageByTextMessageId(id).properties().textMessageReadTimestamps();
  }

  // Takes the message by value and returns the changed copy, so the calls can be nested in a list
  // of messages. The map goes from user id to the time of reading; marks of other users already on
  // the message stay.
  static TextMessage withReadMarks(TextMessage textMessage, const QMap<qint64, qint64>& readUtcMillisByUserId) {
    for (auto it = readUtcMillisByUserId.cbegin(); it != readUtcMillisByUserId.cend(); ++it)
      textMessage.mutableProperties().mutableTextMessageReadTimestamps().insert(it.key(), it.value());
    return textMessage;
  }

  // The status, the assignees and the priority go into the properties, while the type is a value
  // of the message itself. That lets a test change the type and keep the issue's properties, or
  // spoil the properties and keep the type. The issue is top-level, with parent 0.
  static TextMessage issue(qint64 id, qint64 userId, qint64 roomId, IssueStatus status,
                           const FlatSet<qint64>& assignees, TextMessagePriority priority = TextMessagePriority::Normal) {
    TextMessageProperties properties;
    properties.setIssueStatus(status);
    properties.setIssueAssignees(assignees);
    properties.setPriority(priority);
    return TextMessage(id, userId, roomId, 0, TextMessageType::Issue, TextMarkupType::TextPlain, "issue", properties,
                       1, 1);
  }
};

TEST_F(TextMessageDaoImplSynchronisationTest, IdToLastModifiedMaps) {
  // Message 12 belongs to room 20 but its id lies inside the range 10 to 20 asked of room 10, so a
  // query that forgets the room would return it. Message 15 is a comment and must be in the maps
  // like the others. Message 0 is there for the lowest id a range or share can begin with.
  insertAll({message(0, 1, 10, 0, 1, 100), message(9, 1, 10), message(10, 1, 10), message(15, 2, 10, 10),
             message(20, 1, 10), message(21, 1, 10), message(12, 1, 20)});
  // The queries run while this array is built, before the loop sets its trace. In the shares, the
  // id given is excluded: after 9 with a limit of 3 come 10, 15 and 20, so a caller goes on from
  // the last id it got. To include message 0 the first share must start from -1, not 0. A limit of
  // -1 means no limit.
  const struct {
    const char* what;
    EntityIdToLastModifiedMap map;
    EntityIdToLastModifiedMap expected;
  } cases[] = {
      {"a whole room, ascending", m_textMessageDao->textMessageIdToLastModifiedMap(10),
       {{0, 100}, {9, 9007}, {10, 10007}, {15, 15007}, {20, 20007}, {21, 21007}}},
      {"a range includes both ends", m_textMessageDao->textMessageIdToLastModifiedMap(10, EntityIdRange(10, 20)),
       {{10, 10007}, {15, 15007}, {20, 20007}}},
      {"the null range is 0..0", m_textMessageDao->textMessageIdToLastModifiedMap(10, EntityIdRange()), {{0, 100}}},
      {"a crossed range", m_textMessageDao->textMessageIdToLastModifiedMap(10, EntityIdRange(20, 10)), {}},
      {"a range of another room", m_textMessageDao->textMessageIdToLastModifiedMap(20, EntityIdRange(10, 20)),
       {{12, 12007}}},
      {"an empty room", m_textMessageDao->textMessageIdToLastModifiedMap(30), {}},
      {"a share from the first id", m_textMessageDao->textMessageIdToLastModifiedMapAfter(10, -1, 2),
       {{0, 100}, {9, 9007}}},
      {"a share after an id", m_textMessageDao->textMessageIdToLastModifiedMapAfter(10, 9, 3),
       {{10, 10007}, {15, 15007}, {20, 20007}}},
      {"a share after an id between two", m_textMessageDao->textMessageIdToLastModifiedMapAfter(10, 16, 5),
       {{20, 20007}, {21, 21007}}},
      {"the rest without a limit", m_textMessageDao->textMessageIdToLastModifiedMapAfter(10, 10, -1),
       {{15, 15007}, {20, 20007}, {21, 21007}}},
      {"a share after the last id", m_textMessageDao->textMessageIdToLastModifiedMapAfter(10, 21, 5), {}},
      {"a share of another room", m_textMessageDao->textMessageIdToLastModifiedMapAfter(20, 0, 5), {{12, 12007}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.map, c.expected) << c.map.toString().toStdString();
  }
}

// The room's checksum must be the same bytes as the reference computed from ids and times alone,
// for page sizes that divide the room in different ways. The empty room comes first, while nothing
// is inserted: its checksum is the SHA-1 of no bytes, not an empty array.
TEST_F(TextMessageDaoImplSynchronisationTest, SummaryChecksumMatchesTheServersPagingByteForByte) {
  EXPECT_EQ(m_textMessageDao->textMessageSummaryChecksum(10, 100),
            QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1));
  const Entries entries = fillRoom(250);
  // With 250 messages, 100 gives two full pages and one of 50, 7 gives 35 full pages and one of 5,
  // 250 fills one page exactly and 1000 leaves one page partly filled. Zero and a negative size
  // cannot divide a room, yet the query must still end and agree with the reference.
  const struct {
    int pageSize;
  } cases[] = {{100}, {1}, {7}, {250}, {1000}, {0}, {-5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pageSize);
    const QByteArray checksum = m_textMessageDao->textMessageSummaryChecksum(10, c.pageSize);
    // A SHA-1 digest has 20 bytes. The next comparison uses hex so that a failure prints readable
    // text.
    EXPECT_EQ(checksum.size(), 20);
    EXPECT_EQ(checksum.toHex(), referenceChecksum(entries, c.pageSize).toHex());
  }
  // Another room's messages do not count.
  m_textMessageDao->insertTextMessage(message(251, 2, 20));
  EXPECT_EQ(m_textMessageDao->textMessageSummaryChecksum(10, 100), referenceChecksum(entries, 100));
}

// Message 137 lies on the second of three pages and message 251 goes onto the third. Comparing the
// pages before and after therefore shows a changed page in two places and an untouched one in the
// first.
TEST_F(TextMessageDaoImplSynchronisationTest, AnyChangeOfIdOrTimeChangesTheChecksumAndOnlyItsPage) {
  Entries entries = fillRoom(250);
  const QByteArray before = m_textMessageDao->textMessageSummaryChecksum(10, 100);
  const EntityPageList pagesBefore = m_textMessageDao->textMessageIdToLastModifiedMap(10).paginate(100);
  // An assertion that ends the test, since the lines below index the third page and would read
  // past the end of a shorter list.
  ASSERT_EQ(pagesBefore.size(), 3);
  EXPECT_EQ(pagesBefore.at(2).maxEntityId(), 250);

  TextMessage changed = m_textMessageDao->findTextMessageByTextMessageId(137);
  // One millisecond is the smallest change the field can hold, and it must already alter the
  // checksum.
  changed.setLastModifiedUtcMillis(changed.lastModifiedUtcMillis() + 1);
  m_textMessageDao->updateTextMessage(changed);
  const QByteArray afterChange = m_textMessageDao->textMessageSummaryChecksum(10, 100);
  EXPECT_NE(afterChange, before);
  // Index 136 is message 137. The reference must follow the stored change, which shows that the
  // new checksum is the right one and not merely a different one.
  entries[136].second += 1;
  EXPECT_EQ(afterChange, referenceChecksum(entries, 100));

  // The last page held 50 messages, 201 to 250, so the new one fits there: the page count stays at
  // 3 while the page's checksum and its greatest id change.
  m_textMessageDao->insertTextMessage(message(251, 1, 10));
  EXPECT_NE(m_textMessageDao->textMessageSummaryChecksum(10, 100), afterChange);
  const EntityPageList pagesAfter = m_textMessageDao->textMessageIdToLastModifiedMap(10).paginate(100);
  ASSERT_EQ(pagesAfter.size(), 3);
  EXPECT_NE(pagesAfter.at(1).checksum(), pagesBefore.at(1).checksum());  // message 137
  EXPECT_EQ(pagesAfter.at(0), pagesBefore.at(0));
  EXPECT_NE(pagesAfter.at(2).checksum(), pagesBefore.at(2).checksum());
  EXPECT_EQ(pagesAfter.at(2).maxEntityId(), 251);
}

// A message counts as unread for a user when its room is one the user is a member of and it has no
// read mark of that user. Who wrote it does not matter, and neither does a mark left by somebody
// else.
TEST_F(TextMessageDaoImplSynchronisationTest, UnreadSummaryCountsTheRoomsTheUserIsAMemberOf) {
  addMembership(1, 10);
  addMembership(1, 20);
  addMembership(2, 10);
  insertAll({withReadMarks(message(1, 1, 10), {{1, 5}}),    // read by 1
             message(2, 2, 10),                               // unread
             withReadMarks(message(3, 2, 10, 1), {{2, 5}}),  // a comment read by 2 only
             message(4, 1, 10),                               // unread by its own author too
             withReadMarks(message(5, 2, 20), {{1, 9}}),     // read
             message(6, 3, 30)});                             // a room user 1 is not in
  // A blob that is no argument map counts as read by nobody.
  exec("UPDATE TEXT_MESSAGE SET PROPERTIES = x'ff00ff' WHERE TEXT_MESSAGE_ID = 5");

  // For user 1, message 5 is expected as unread although it was inserted with a mark of that user,
  // because its blob was overwritten above. User 2 does not get room 20 at all, not even with
  // message 2's author being the same user: only membership selects rooms.
  const struct {
    const char* what;
    qint64 userId;
    QMap<qint64, FlatSet<qint64>> expected;
  } cases[] = {
      {"a member of two rooms", 1, {{10, {2, 3, 4}}, {20, {5}}}},
      {"a member of one room", 2, {{10, {1, 2, 4}}}},
      {"a member of no room", 3, {}},
      {"an unknown user", 99, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const UnreadTextMessagesSummary summary = m_textMessageDao->unreadTextMessagesSummaryByUserId(c.userId);
    // A user without rooms, or one that does not exist, still gets a summary that is not null and
    // carries the id asked for; only its map is empty.
    EXPECT_FALSE(summary.isNull());
    EXPECT_EQ(summary.userId(), c.userId);
    EXPECT_EQ(summary.roomIdToUnreadTextMessageIdsMap(), c.expected) << summary.toString().toStdString();
  }

  // The messages of room 20 are still stored. Room 20 leaves the summary because the membership is
  // gone, which shows that the summary follows the present memberships.
  removeMembership(1, 20);
  EXPECT_EQ(m_textMessageDao->unreadTextMessagesSummaryByUserId(1).roomIdToUnreadTextMessageIdsMap(),
            (QMap<qint64, FlatSet<qint64>>{{10, {2, 3, 4}}}));
}

// The issue carries a status, an assignee and a mark of user 4, so a marking that wrote fresh
// properties instead of adding to the stored ones would lose something the test compares.
TEST_F(TextMessageDaoImplSynchronisationTest, MarkingChosenMessagesReadRewritesOnlyTheirReadMarks) {
  TextMessage issueMessage = issue(2, 1, 10, IssueStatus::ToVerify, {3});
  issueMessage.mutableProperties().mutableTextMessageReadTimestamps().insert(4, 44);
  insertAll({message(1, 1, 10), issueMessage, message(3, 2, 20)});

  // Id 77 has no message. It must be passed over without an error and without stopping the marking
  // of 1 and 2, and no row may be made for it.
  m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds({1, 2, 77}, 2, 1000);
  EXPECT_EQ(readTimestampsOf(1).readUtcMillisByUserId(), (QMap<qint64, qint64>{{2, 1000}}));
  EXPECT_EQ(readTimestampsOf(2).readUtcMillisByUserId(), (QMap<qint64, qint64>{{2, 1000}, {4, 44}}));
  EXPECT_TRUE(readTimestampsOf(3).readUtcMillisByUserId().isEmpty());
  EXPECT_TRUE(m_textMessageDao->findTextMessageByTextMessageId(77).isNull());

  // Everything else stays, the last-modified time included: it is the server's.
  TextMessage expectedIssue = issueMessage;
  expectedIssue.mutableProperties().mutableTextMessageReadTimestamps().insert(2, 1000);
  EXPECT_EQ(m_textMessageDao->findTextMessageByTextMessageId(2), expectedIssue);

  // The second marking of the same user wins.
  m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds({1}, 2, 3000);
  EXPECT_EQ(readTimestampsOf(1).readUtcMillisByUserId(), (QMap<qint64, qint64>{{2, 3000}}));
}

// The insert opens a transaction of its own, so the test has to wait for its commit before it can
// tell whether marking opens one. An empty list and a list of unknown ids must both leave the
// database outside a transaction. The last marking, of a message that exists, shows that the check
// does notice a transaction when there is a change to write.
TEST_F(TextMessageDaoImplSynchronisationTest, MarkingNothingOpensNoTransaction) {
  insertAll({message(1, 1, 10)});
  ASSERT_TRUE(waitForCommit());
  m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds({}, 2, 1000);
  m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds({55}, 2, 1000);
  EXPECT_FALSE(m_database->isInTransaction());
  m_textMessageDao->setTextMessageReadTimestampsByTextMessageIds({1}, 2, 1000);
  EXPECT_TRUE(m_database->isInTransaction());
}

// Messages 3 and 4 are comments on message 1, so the marking must reach threads as well as the
// main one. No membership is added here: marking a room works from the messages and the user id
// alone.
TEST_F(TextMessageDaoImplSynchronisationTest, MarkingARoomReadReturnsWhatWasUnreadInEveryThread) {
  insertAll({withReadMarks(message(1, 1, 10), {{2, 5}}), message(2, 1, 10), message(3, 1, 10, 1),
             withReadMarks(message(4, 1, 10, 1), {{2, 6}}), message(5, 1, 20)});
  // The steps build on each other and must run in this order. The first returns 2 and 3, as 1 and
  // 4 already have a mark of user 2; the second finds nothing left; the third finds all four, as
  // marks are kept for each user separately.
  const struct {
    const char* what;
    qint64 roomId;
    qint64 userId;
    FlatSet<qint64> expectedMarked;
  } steps[] = {
      {"first marking", 10, 2, {2, 3}},
      {"at once again", 10, 2, {}},
      {"another user", 10, 3, {1, 2, 3, 4}},
      {"an empty room", 30, 2, {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(m_textMessageDao->setReadTimestampsForUnreadTextMessagesInRoom(step.roomId, step.userId, 900),
              step.expectedMarked);
  }
  // User 2 read message 1 at time 5, and the marking at 900 left that alone: only messages without
  // a mark of the user are written.
  EXPECT_EQ(readTimestampsOf(1).readUtcMillisByUserId(), (QMap<qint64, qint64>{{2, 5}, {3, 900}}));
  EXPECT_EQ(readTimestampsOf(3).readUtcMillisByUserId(), (QMap<qint64, qint64>{{2, 900}, {3, 900}}));
  EXPECT_TRUE(readTimestampsOf(5).readUtcMillisByUserId().isEmpty());
}

TEST_F(TextMessageDaoImplSynchronisationTest, DiscussionChartOfARoom) {
  // 3 comments on 1, 5 on 1, 6 on 2; 8 comments on 99, which is not in the room.
  insertAll({message(1, 1, 10, 0, 100), message(2, 1, 10, 0, 200), message(3, 2, 10, 1, 300),
             message(5, 2, 10, 1, 500), message(6, 1, 10, 2, 600), message(8, 1, 10, 99, 800),
             message(9, 1, 20, 0, 900)});
  // Message 8 hangs on parent 99, which the room does not hold. The comment is kept under the key
  // 99 in the children map, but 99 appears neither among the top-level ids nor among the creation
  // times, so a reader of the map must expect parents without a time.
  const DiscussionChart chart = m_textMessageDao->discussionChartByRoomId(10);
  EXPECT_FALSE(chart.isNull());
  EXPECT_EQ(chart.roomId(), 10);
  EXPECT_EQ(chart.topLevelTextMessageIds(), FlatSet<qint64>({1, 2}));
  EXPECT_EQ(chart.topLevelToChildrenMap(),
            (QMap<qint64, FlatSet<qint64>>{{1, {3, 5}}, {2, {6}}, {99, {8}}}));
  EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap(),
            (QMap<qint64, qint64>{{1, 100}, {2, 200}, {3, 300}, {5, 500}, {6, 600}, {8, 800}}));

  const DiscussionChart empty = m_textMessageDao->discussionChartByRoomId(30);
  EXPECT_FALSE(empty.isNull());
  EXPECT_EQ(empty.roomId(), 30);
  EXPECT_TRUE(empty.topLevelTextMessageIds().isEmpty());
  EXPECT_TRUE(empty.topLevelToChildrenMap().isEmpty());
  EXPECT_TRUE(empty.textMessageIdToCreatedUtcMillisMap().isEmpty());
}

// A seeded random room: top-level messages, comments under them and under a parent outside the
// room, ids with gaps, creation times out of id order, inserted in shuffled order. The chart must
// hold what maps filled row by row hold, and write the same bytes.
TEST_F(TextMessageDaoImplSynchronisationTest, DiscussionChartOfARandomRoomMatchesMapsFilledRowByRow) {
  // All seeds write into one database, so their ids must not meet. Each room takes 600 ids in
  // steps of 1 to 3 above 1000 times its seed, plus two more: at most 1001 to 2802 for seed 1,
  // while seed 7 starts above 7000.
  for (const quint32 seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    QRandomGenerator random(seed);
    const qint64 roomId = 10 + seed;
    addRoom(roomId);
    FlatSet<qint64> topLevel;
    QMap<qint64, FlatSet<qint64>> children;
    QMap<qint64, qint64> created;
    QList<TextMessage> messages;
    qint64 id = 1000 * seed;
    for (int i = 0; i < 600; ++i) {
      id += 1 + random.bounded(3);
      qint64 parentId = 0;
      const int kind = random.bounded(10);
      // About three in ten messages become comments on an earlier top-level message. While there
      // is none yet, the message becomes top-level itself, because an index cannot be drawn from
      // an empty set.
      if (kind < 3 && !topLevel.isEmpty())
        parentId = topLevel.at(random.bounded(int(topLevel.size())));
      else if (kind == 3)
        parentId = 999'999'000 + random.bounded(4);  // not in the room
      const qint64 createdUtcMillis = 1700000000000 + random.bounded(1'000'000);
      messages.append(message(id, 1 + random.bounded(4), roomId, parentId, createdUtcMillis));
      if (parentId != 0)
        children[parentId].insert(id);
      else
        topLevel.insert(id);
      created.insert(id, createdUtcMillis);
    }
    // Another room's messages between them stay out.
    messages.append(message(id + 1, 1, 20, 0, 5));
    // This message of room 20 names a parent in the room under test. It must stay out of the
    // chart, as a comment belongs to the room in its own row and not to that of its parent.
    messages.append(message(id + 2, 1, 20, topLevel.first(), 6));
    // The order that std::shuffle makes from a seed can differ between standard libraries. The
    // expected maps are already filled and do not depend on it, so the test holds for whichever
    // order comes out.
    std::shuffle(messages.begin(), messages.end(), std::mt19937(seed));
    insertAll(messages);

    const DiscussionChart chart = m_textMessageDao->discussionChartByRoomId(roomId);
    const DiscussionChart expected(roomId, topLevel, children, created);
    EXPECT_EQ(chart.topLevelTextMessageIds(), topLevel);
    EXPECT_EQ(chart.topLevelToChildrenMap(), children);
    EXPECT_EQ(chart.textMessageIdToCreatedUtcMillisMap(), created);
    EXPECT_EQ(chart.allTextMessageIdsSortedInTreeOrder(), expected.allTextMessageIdsSortedInTreeOrder());
    // Equal bytes are a stricter demand than equal maps, as they also fix the order in which the
    // chart writes its entries. The next check reads the bytes back and writes them again, which
    // must change nothing.
    EXPECT_EQ(chart.toByteArray(), expected.toByteArray());
    EXPECT_EQ(DiscussionChart::fromByteArray(chart.toByteArray()).toByteArray(), expected.toByteArray());
  }
}

// The meeting and the regular message have the properties of a finished issue and are the only
// ones assigned to user 4. If the query went by the properties and not the type, 7 and 8 would
// appear under Done and user 4 among the assignees.
TEST_F(TextMessageDaoImplSynchronisationTest, IssueChartGroupsTheMatchingIssuesByStatus) {
  TextMessage meeting = issue(7, 1, 10, IssueStatus::Done, {4});
  meeting.setTextMessageType(TextMessageType::Meeting);
  TextMessage regular = issue(8, 1, 10, IssueStatus::Done, {4});
  regular.setTextMessageType(TextMessageType::Regular);
  insertAll({issue(1, 1, 10, IssueStatus::Backlog, {}), issue(2, 2, 10, IssueStatus::InProgress, {3}),
             issue(3, 1, 20, IssueStatus::InProgress, {2, 3}, TextMessagePriority::Blocker),
             issue(4, 3, 30, IssueStatus::Done, {1}), issue(5, 2, 20, IssueStatus::Backlog, {}), meeting, regular});
  using StatusMap = QHash<IssueStatus, FlatSet<qint64>>;
  // The sets of rooms, authors and assignees describe the issues that matched, not the filter.
  // Filtering by assignee 3 also finds issue 3, assigned to 2 and 3, so user 2 is among the
  // expected assignees. Restrictions of different kinds narrow the result, but an assignee
  // together with the unassigned flag widens it: issue 4 of user 1, plus 1 and 5, which have
  // nobody.
  const struct {
    const char* what;
    IssueFilter filter;
    StatusMap expectedByStatus;
    FlatSet<qint64> expectedRooms;
    FlatSet<qint64> expectedAuthors;
    FlatSet<qint64> expectedAssignees;
  } cases[] = {
      {"no restriction",
       IssueFilter(),
       {{IssueStatus::Backlog, {1, 5}}, {IssueStatus::InProgress, {2, 3}}, {IssueStatus::Done, {4}}},
       {10, 20, 30},
       {1, 2, 3},
       {1, 2, 3}},
      {"rooms, bound as one parameter",
       IssueFilter({}, {10, 20}, {}, {}, {}, {}, false),
       {{IssueStatus::Backlog, {1, 5}}, {IssueStatus::InProgress, {2, 3}}},
       {10, 20},
       {1, 2},
       {2, 3}},
      {"an unknown room", IssueFilter({}, {99}, {}, {}, {}, {}, false), {}, {}, {}, {}},
      {"an author", IssueFilter({2}, {}, {}, {}, {}, {}, false),
       {{IssueStatus::Backlog, {5}}, {IssueStatus::InProgress, {2}}}, {10, 20}, {2}, {3}},
      {"a status", IssueFilter({}, {}, {}, {}, {IssueStatus::Done}, {}, false), {{IssueStatus::Done, {4}}}, {30},
       {3}, {1}},
      {"a priority", IssueFilter({}, {}, {}, {}, {}, {TextMessagePriority::Blocker}, false),
       {{IssueStatus::InProgress, {3}}}, {20}, {1}, {2, 3}},
      {"an assignee", IssueFilter({}, {}, {3}, {}, {}, {}, false), {{IssueStatus::InProgress, {2, 3}}}, {10, 20},
       {1, 2}, {2, 3}},
      {"the unassigned only", IssueFilter({}, {}, {}, {}, {}, {}, true), {{IssueStatus::Backlog, {1, 5}}}, {10, 20},
       {1, 2}, {}},
      {"an assignee and the unassigned", IssueFilter({}, {}, {1}, {}, {}, {}, true),
       {{IssueStatus::Backlog, {1, 5}}, {IssueStatus::Done, {4}}}, {10, 20, 30}, {1, 2, 3}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const IssueChart chart = m_textMessageDao->issueChart(c.filter);
    EXPECT_EQ(chart.textMessageIdsByIssueStatus(), c.expectedByStatus);
    EXPECT_EQ(chart.roomIds(), c.expectedRooms);
    EXPECT_EQ(chart.userIds(), c.expectedAuthors);
    EXPECT_EQ(chart.assigneesUserIds(), c.expectedAssignees);
  }
}

TEST_F(TextMessageDaoImplSynchronisationTest, AnIssueWithAnUnreadablePropertiesBlobHasTheDefaults) {
  insertAll({issue(1, 1, 10, IssueStatus::Done, {2})});
  exec("UPDATE TEXT_MESSAGE SET PROPERTIES = x'01' WHERE TEXT_MESSAGE_ID = 1");
  const IssueChart chart = m_textMessageDao->issueChart(IssueFilter());
  // The issue moves from Done to Backlog and loses its assignee, but it stays in the chart, since
  // its type does not come from the blob.
  EXPECT_EQ(chart.textMessageIdsByIssueStatus(), (QHash<IssueStatus, FlatSet<qint64>>{{IssueStatus::Backlog, {1}}}));
  EXPECT_TRUE(chart.assigneesUserIds().isEmpty());
}

TEST_F(TextMessageDaoImplSynchronisationTest, MainThreadIdRangeOfATimeSpan) {
  // Main-thread messages of room 10 created at 100, 200, ... 500 (ids 1..5), a comment created at
  // 250 with id 6, and message 7 created at 150 although its id is the highest.
  insertAll({message(1, 1, 10, 0, 100), message(2, 1, 10, 0, 200), message(3, 1, 10, 0, 300),
             message(4, 1, 10, 0, 400), message(5, 1, 10, 0, 500), message(6, 1, 10, 2, 250),
             message(9, 1, 20, 0, 250)});
  const struct {
    const char* what;
    TimeRange span;
    EntityIdRange expected;
  } cases[] = {
      {"the start is included, the end excluded", TimeRange(200, 400), EntityIdRange(2, 3)},
      {"everything", TimeRange(0, 1000), EntityIdRange(1, 5)},
      {"one message", TimeRange(300, 301), EntityIdRange(3, 3)},
      {"before the first message", TimeRange(0, 100), EntityIdRange()},
      {"after the last message", TimeRange(501, 1000), EntityIdRange()},
      {"between two messages, where only a comment lies", TimeRange(201, 299), EntityIdRange()},
      {"an empty span", TimeRange(300, 300), EntityIdRange()},
  };
  // The lower end is the smallest main-thread id created at or after the start, the upper end the
  // greatest id created before the end. For 201 to 299 these are 3 and 2: the ends cross, and the
  // result is the null range.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(10, c.span), c.expected)
        << m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(10, c.span).toString().toStdString();
  }
  // Times that do not rise with the ids: each end is found on its own, so messages created outside
  // the span (2 to 5) can lie inside the range.
  m_textMessageDao->insertTextMessage(message(7, 1, 10, 0, 150));
  // From 140 on, the smallest id is 2, created at 200; before 160, the greatest id is 7, created
  // at 150. Hence 2 to 7, although only message 7 lies in the span. A caller must not take each id
  // in the range for a message of the span.
  EXPECT_EQ(m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(10, TimeRange(140, 160)),
            EntityIdRange(2, 7));
  EXPECT_EQ(m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(10, TimeRange(100, 160)),
            EntityIdRange(1, 7));
  EXPECT_EQ(m_textMessageDao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(30, TimeRange(0, 1000)),
            EntityIdRange());
}

}  // namespace
}  // namespace message_tables_test
