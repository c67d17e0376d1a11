/*
 * Tests how the message engine deletes messages, marks them as read and answers queries. A test
 * seeds rows straight into the storage, calls the engine, then compares the event names gathered
 * in m_named and the rows read back with what it expects. Since m_named keeps growing, a test that
 * compares it more than once clears it in between. Errors are checked through the log, for
 * instance when an id is not found. The stack guard at the top serves the test of a very long
 * parent chain.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>

#include "TextMessageEngineFixture.h"
#include "engine/AttachmentEngine.h"
#include "model_types/AttachmentSet.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/LogCapture.h"

namespace {

// Lets the main thread's stack grow by no more than kSpare beyond what it holds now, while it
// lives: a deep recursion then ends in a crash after a few thousand levels, not after the
// hundreds of thousands the usual 8 MB allow (which took a test seconds to reach).
class StackGrowthLimit {
 public:
  static constexpr rlim_t kSpare = 256 * 1024;

  // Lowers only the soft limit; the hard one stays as saved, so the destructor can raise the soft
  // one again without privileges. If the stack size or the current limit can't be read, nothing
  // changes and inForce() stays false.
  StackGrowthLimit() {
    const rlim_t held = stackHeld();
    if (held == 0 || getrlimit(RLIMIT_STACK, &m_saved) != 0) return;
    rlimit limit = m_saved;
    limit.rlim_cur = held + kSpare;
    // Example: with 132 KB held and 8 MB allowed, the new limit is 132 + 256 = 388 KB. If only 300
    // KB were allowed, 388 would loosen the limit, so the old one stays and counts as in force.
    if (m_saved.rlim_cur != RLIM_INFINITY && limit.rlim_cur >= m_saved.rlim_cur) {
      m_inForce = true;  // tighter already
      return;
    }
    m_set = setrlimit(RLIMIT_STACK, &limit) == 0;
    m_inForce = m_set;
  }
  ~StackGrowthLimit() {
    if (m_set) setrlimit(RLIMIT_STACK, &m_saved);
  }
  StackGrowthLimit(const StackGrowthLimit&) = delete;
  StackGrowthLimit& operator=(const StackGrowthLimit&) = delete;

  bool inForce() const { return m_inForce; }

 private:
  // The size of the main thread's stack mapping: the kernel compares it, not the part in use,
  // with the limit when the stack grows.
  static rlim_t stackHeld() {
    // A line reads like "7ffd1000-7ffd5000 rw-p ... [stack]": the hexadecimal bounds, end
    // excluded, come before the first space. Here they give 0x4000, so 16384 bytes.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
      if (!line.endsWith("[stack]")) continue;
      const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
      bool lowOk = false;
      bool highOk = false;
      // value() yields an empty array for a missing part, whose conversion fails, so a malformed
      // line returns 0 and the constructor leaves the limit alone.
      const quint64 low = range.value(0).toULongLong(&lowOk, 16);
      const quint64 high = range.value(1).toULongLong(&highOk, 16);
      return lowOk && highOk && high > low ? rlim_t(high - low) : 0;
    }
    return 0;
  }

  rlimit m_saved{};
  // Whether the destructor has something to undo. It is kept apart from m_inForce, which is also
  // true when the limit was tight enough already.
  bool m_set = false;
  bool m_inForce = false;
};

}  // namespace

using TextMessageEngineDeleteTest = TextMessageEngineFixture;
using TextMessageEngineQueryTest = TextMessageEngineFixture;

// Message 5 has the comments 6 and 7, while 8 stands alone in the same room and must survive.
TEST_F(TextMessageEngineDeleteTest, ADiscussionGoesCommentByCommentEachWithItsAttachmentsBeforeItsParent) {
  seed(message(5, 1, 10));
  seed(message(6, 2, 10, 5));
  seed(message(7, 1, 10, 5));
  seed(message(8, 1, 10));
  seedAttachment(100, 5);
  seedAttachment(101, 6);
  seedAttachment(102, 7);
  seedAttachment(103, 5);
  engine()->deleteTextMessageByTextMessageId(5);
  // Comments go in id order, and a message's attachments just before it: 101 with 6, 102 with 7,
  // then 100 and 103 with 5, whose own row goes last.
  EXPECT_EQ(m_named, (QStringList{"AttachmentDeleted:101", "MessageDeleted:6", "AttachmentDeleted:102",
                                  "MessageDeleted:7", "AttachmentDeleted:100", "AttachmentDeleted:103",
                                  "MessageDeleted:5"}));
  EXPECT_EQ(allIds(), FlatSet<qint64>{8});
  EXPECT_EQ(m_engine->attachmentEngine()->attachmentCount(), 0);
  EXPECT_FALSE(engine()->discussionChartByRoomId(10).hasChildren(5));

  m_named.clear();
  LogCapture log;
  engine()->deleteTextMessageByTextMessageId(5);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found by textMessageId=5."));
  EXPECT_TRUE(m_named.isEmpty());
}

// While the cascade runs, a receiver of a comment's deletion finds the comment gone and its parent
// with the parent's attachments still there; a receiver that removes the parent itself does not
// make it announced twice.
TEST_F(TextMessageEngineDeleteTest, ReceiversSeeTheCascadeHalfWayAndMayChangeIt) {
  seed(message(5, 1, 10));
  seed(message(6, 2, 10, 5));
  seed(message(7, 2, 10, 5));
  seedAttachment(100, 5);
  bool halfWay = false;
  // Runs inside the engine's deletion, at each recorded event. The type is checked before the
  // cast, as other events come through here too, such as the deletion of attachment 100.
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() != EngineEventType::TextMessageDeleted)
      return;
    // Only the event for 6 starts the nested deletion; the events that deletion raises come back
    // here and return early, so it doesn't start again.
    if (static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId() != 6)
      return;
    halfWay = stored(6).isNull() && !stored(5).isNull() && !stored(7).isNull() &&
              !m_engine->attachmentEngine()->findAttachmentByAttachmentId(100).isNull();
    engine()->deleteTextMessageByTextMessageId(5);
  };
  engine()->deleteTextMessageByTextMessageId(5);
  EXPECT_TRUE(halfWay);
  EXPECT_EQ(m_named, (QStringList{"MessageDeleted:6", "MessageDeleted:7", "AttachmentDeleted:100",
                                  "MessageDeleted:5"}));
  EXPECT_TRUE(allIds().isEmpty());
}

// Parents are stored unchecked, so the data may hold a message under itself or a ring of parents:
// deleting ends and takes each message once.
TEST_F(TextMessageEngineDeleteTest, ParentCyclesAndLongChainsAreDeletedOnceEach) {
  struct Case {
    const char* name;
    QList<TextMessage> messages;
    qint64 deleted;
    QStringList events;
  };
  // In the ring of three, 5 lies under 7, 7 under 6 and 6 under 5. Deleting 6 goes down to 7, then
  // to 5, whose child 6 is where it began, so it turns back there: 5, 7, 6.
  const QList<Case> cases = {
      {"own parent", {message(5, 1, 10, 5)}, 5, {"MessageDeleted:5"}},
      {"ring of two", {message(5, 1, 10, 6), message(6, 1, 10, 5)}, 5, {"MessageDeleted:6", "MessageDeleted:5"}},
      {"ring of three", {message(5, 1, 10, 7), message(6, 1, 10, 5), message(7, 1, 10, 6)}, 6,
       {"MessageDeleted:5", "MessageDeleted:7", "MessageDeleted:6"}},
      {"chain below a top-level message", {message(5, 1, 10), message(6, 1, 10, 5), message(7, 1, 10, 6)}, 5,
       {"MessageDeleted:7", "MessageDeleted:6", "MessageDeleted:5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const TextMessage& m : c.messages)
      seed(m);
    m_named.clear();
    engine()->deleteTextMessageByTextMessageId(c.deleted);
    EXPECT_EQ(m_named, c.events);
    // Also what the next case needs, since it inserts the same ids again.
    EXPECT_TRUE(allIds().isEmpty());
  }

  // The stack may grow by only StackGrowthLimit::kSpare while the chain is deleted, which a stack
  // frame per level would need more than 26 bytes of: no call takes so little.
  constexpr qint64 kDepth = 10000;
  seed(message(1, 1, 10));
  for (qint64 id = 2; id <= kDepth; ++id)
    seed(message(id, 1, 10, id - 1));
  m_named.clear();
  {
    // The block ends the limit before the checks below run. Without the limit a recursion could
    // pass unnoticed: at 100 bytes a frame, 10000 levels need about 1 MB, which fits in 8 MB but
    // not in 256 KB.
    const StackGrowthLimit limit;
    ASSERT_TRUE(limit.inForce());
    engine()->deleteTextMessageByTextMessageId(1);
  }
  EXPECT_EQ(m_named.size(), kDepth);
  EXPECT_EQ(m_named.first(), "MessageDeleted:" + QString::number(kDepth));
  EXPECT_EQ(m_named.last(), "MessageDeleted:1");
  EXPECT_EQ(engine()->textMessageCount(), 0);
}

// A bulk call settles its ids up front and deletes them one by one, so a comment removed with its
// parent is not found when its own turn comes.
TEST_F(TextMessageEngineDeleteTest, BulkDeletionsGoIdByIdAndReportCommentsAlreadyTakenWithTheirParent) {
  struct Case {
    const char* name;
    // A function rather than a result, since the call must run after the rows of its case are
    // seeded.
    std::function<void()> call;
    QStringList events;
    FlatSet<qint64> left;
    int notFoundLines;
  };
  // Room 10 holds 5 to 8: deleting 5 takes 6 and 7, whose turns then log two lines, and 8 goes
  // last. The range 5 to 6 also loses 7, as a comment of 5, but only 6 is missed. Author 1 wrote
  // 5, 7 and 20: 6 goes with 5 though user 2 wrote it, and 7 is missed.
  const QList<Case> cases = {
      {"room", [&] { engine()->deleteTextMessagesByRoomId(10); },
       {"MessageDeleted:6", "MessageDeleted:7", "MessageDeleted:5", "MessageDeleted:8"}, {20, 21}, 2},
      {"range with a comment outside it", [&] { engine()->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange(5, 6)); },
       {"MessageDeleted:6", "MessageDeleted:7", "MessageDeleted:5"}, {8, 20, 21}, 1},
      {"range of another room", [&] { engine()->deleteTextMessagesByRoomIdAndTextMessageIdRange(20, EntityIdRange(5, 8)); },
       {}, {5, 6, 7, 8, 20, 21}, 0},
      {"author", [&] { engine()->deleteTextMessagesByUserId(1); },
       {"MessageDeleted:6", "MessageDeleted:7", "MessageDeleted:5", "MessageDeleted:20"}, {8, 21}, 1},
      {"author without messages", [&] { engine()->deleteTextMessagesByUserId(4); }, {}, {5, 6, 7, 8, 20, 21}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, since the same ids are inserted again below.
    for (qint64 id : allIds())
      m_storage->textMessageDao()->deleteTextMessageByTextMessageId(id);
    seed(message(5, 1, 10));
    seed(message(6, 2, 10, 5));
    seed(message(7, 1, 10, 5));
    seed(message(8, 2, 10));
    seed(message(20, 1, 20));
    seed(message(21, 3, 20));
    m_named.clear();
    LogCapture log;
    c.call();
    EXPECT_EQ(m_named, c.events);
    EXPECT_EQ(allIds(), c.left);
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), c.notFoundLines) << log.messages().join('|').toStdString();
  }
}

TEST_F(TextMessageEngineQueryTest, NeighboursAndLastMessages) {
  seed(message(5, 1, 10));
  seed(message(6, 2, 10, 5));
  seed(message(7, 2, 20));
  seed(message(8, 2, 10));
  seed(message(9, 1, 10, 8));
  seed(message(11, 1, 10, 8));

  struct Case {
    const char* name;
    // The result of a call made while the table is built, which works because the rows are seeded
    // before and don't change.
    TextMessage found;
    qint64 expectedId;  // 0: the null message
  };
  // The main thread holds top-level messages only: user 1 wrote 5, 9 and 11 in room 10, but the
  // last two are comments, so 5 is found. A discussion counts its top-level message as well: user
  // 1 wrote 5 but no comment under it, so 5 comes back.
  const QList<Case> cases = {
      {"previous of the first", engine()->findPreviousTextMessageInRoom(5), 0},
      {"previous of a comment is its parent", engine()->findPreviousTextMessageInRoom(6), 5},
      {"previous skips other rooms", engine()->findPreviousTextMessageInRoom(8), 6},
      {"previous of an unknown id", engine()->findPreviousTextMessageInRoom(99), 0},
      {"last in room, comments included", engine()->lastTextMessageByRoomId(10), 11},
      {"last in an empty room", engine()->lastTextMessageByRoomId(30), 0},
      {"last of a user in a room", engine()->lastTextMessageByUserIdAndRoomId(2, 10), 8},
      {"last top-level", engine()->lastTopLevelTextMessageInRoom(10), 8},
      {"last in main thread", engine()->lastTextMessageInMainThreadByUserIdAndRoomId(1, 10), 5},
      {"last in main thread of a user without messages there", engine()->lastTextMessageInMainThreadByUserIdAndRoomId(3, 10), 0},
      {"last in discussion", engine()->lastTextMessageInDiscussionByUserIdAndParentTextMessageId(1, 8), 11},
      {"last in discussion is the top-level one", engine()->lastTextMessageInDiscussionByUserIdAndParentTextMessageId(1, 5), 5},
      {"last in discussion of a stranger", engine()->lastTextMessageInDiscussionByUserIdAndParentTextMessageId(3, 8), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.expectedId == 0)
      EXPECT_TRUE(c.found.isNull());
    else
      EXPECT_EQ(c.found, stored(c.expectedId));
  }
  EXPECT_EQ(engine()->textMessageCount(), 6);
  EXPECT_EQ(engine()->userIdsWhoCreatedTextMessagesInRoom(10), (FlatSet<qint64>{1, 2}));
  EXPECT_EQ(ids(engine()->latestTextMessagesInRoom(10, 5, 2)), "9,11");
  // Under parent 8 lie 9 and 11, and the bound 11 itself is left out.
  EXPECT_EQ(ids(engine()->previousTextMessagesInRoom(10, 8, 11, 5)), "9");
  // Parent 0 stands for the top level, so after 5 comes 8; the comments 6, 9 and 11 don't count.
  EXPECT_EQ(ids(engine()->nextTextMessagesInRoom(10, 0, 5, 5)), "8");
  EXPECT_EQ(engine()->textMessageIdToLastModifiedMap(10).keys(), (QList<qint64>{5, 6, 8, 9, 11}));
  // Both ends of the range belong to it.
  EXPECT_EQ(engine()->textMessageIdToLastModifiedMap(10, EntityIdRange(6, 9)).keys(), (QList<qint64>{6, 8, 9}));
  EXPECT_FALSE(engine()->textMessageSummaryChecksum(10, 2).isEmpty());
}

TEST_F(TextMessageEngineQueryTest, DiscussionsListDirectCommentsAndTheirAuthors) {
  seed(message(5, 4, 10));
  seed(message(6, 2, 10, 5));
  seed(message(7, 1, 10, 5));
  seed(message(8, 2, 10, 5));
  seed(message(9, 1, 10));
  EXPECT_EQ(engine()->discussionTextMessageIdsByTopLevelTextMessageId(5), (FlatSet<qint64>{6, 7, 8}));
  // The author of the top-level message is not a participant unless they commented.
  EXPECT_EQ(engine()->discussionUserIdsByTopLevelTextMessageId(5), (FlatSet<qint64>{1, 2}));
  EXPECT_TRUE(engine()->discussionTextMessageIdsByTopLevelTextMessageId(9).isEmpty());

  struct Case {
    qint64 id;
    QString logged;
  };
  // A comment's id and an unknown id both give empty sets; only the log tells them apart.
  for (const Case& c : {Case{6, "Top level TextMessage expected by textMessageId=6."},
                        Case{99, "TextMessage not found by textMessageId=99."}}) {
    LogCapture log;
    EXPECT_TRUE(engine()->discussionTextMessageIdsByTopLevelTextMessageId(c.id).isEmpty());
    EXPECT_TRUE(engine()->discussionUserIdsByTopLevelTextMessageId(c.id).isEmpty());
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logged)) << c.id;
  }
}

TEST_F(TextMessageEngineQueryTest, MessagesByIdsKeepOnlyTheRoomsOfTheUser) {
  seed(message(5, 1, 10));
  seed(message(6, 1, 20));
  seed(message(7, 3, 20));
  struct Case {
    qint64 userId;
    QString expected;
  };
  // User 1 is in both rooms, 2 only in room 10, 3 only in room 20 and 4 in none. The unknown id 99
  // is left out of each result.
  for (const Case& c : {Case{1, "5,6,7"}, Case{2, "5"}, Case{3, "6,7"}, Case{4, ""}})
    EXPECT_EQ(ids(engine()->textMessagesByTextMessageIdsAndUserId({5, 6, 7, 99}, c.userId)), c.expected) << c.userId;
}

TEST_F(TextMessageEngineQueryTest, MeetingsComeByStartTimeAndUndatedFirst) {
  auto meeting = [](qint64 id, qint64 roomId, qint64 startUtcMillis) {
    TextMessage m = message(id, 1, roomId);
    m.setTextMessageType(TextMessageType::Meeting);
    // Zero leaves the duration unset, which makes an undated meeting.
    if (startUtcMillis != 0)
      m.mutableProperties().setDateTimeDuration(DateTimeDuration(startUtcMillis, 1000));
    return m;
  };
  seed(meeting(5, 10, 10));
  seed(meeting(6, 10, 5));
  seed(meeting(7, 10, 0));
  seed(meeting(8, 20, 7));
  seed(message(9, 1, 10));
  // User 2 sees only room 10: 7 has no time, 6 starts at 5 and 5 at 10. For user 1, room 20 adds
  // 8, which starts at 7 and so lands between 6 and 5.
  EXPECT_EQ(engine()->meetingTextMessageIdsByUserIdSortedByMeetingDateTime(2), (QList<qint64>{7, 6, 5}));
  EXPECT_EQ(engine()->meetingTextMessageIdsByUserIdSortedByMeetingDateTime(1), (QList<qint64>{7, 6, 8, 5}));
  EXPECT_TRUE(engine()->meetingTextMessageIdsByUserIdSortedByMeetingDateTime(4).isEmpty());
  EXPECT_EQ(ids(engine()->textMessagesByRoomIdsAndTextMessageType({10}, TextMessageType::Meeting)), "5,6,7");
}

TEST_F(TextMessageEngineQueryTest, ReadTimestampsOfAReaderAreClampedAndLimitedToTheReadersRooms) {
  // Holds a mark of user 2 already, so the call below has one to replace; it also serves as the
  // expected old state of message 5.
  TextMessage earlier = message(5, 1, 10);
  earlier.mutableProperties().mutableTextMessageReadTimestamps().insert(2, kNow - 10);
  seed(earlier);
  seed(message(6, 1, 10));
  seed(message(7, 1, 10));
  seed(message(8, 1, 20));  // user 2 is not in room 20
  TextMessageSet announced;
  TextMessageSet announcedOld;
  m_onNamedEvent = [&](const EngineEvent& event) {
    announced = static_cast<const TextMessagesUpdatedEngineEvent&>(event).textMessages();
    announcedOld = static_cast<const TextMessagesUpdatedEngineEvent&>(event).oldTextMessages();
  };
  // Moves the clock away from kNow, so that a time cut down to the present can be told from kNow
  // itself.
  m_clock->set(kNow + 1000);
  LogCapture log;
  // 8 is refused because user 2 is not in room 20, and 99 doesn't exist; neither stops the others
  // from being applied.
  engine()->setTextMessageReadTimestamps(2, {{5, kNow - 500}, {6, kNow + 99999}, {7, -5}, {8, kNow}, {99, kNow}});

  struct Case {
    qint64 id;
    qint64 readUtcMillis;
  };
  // An earlier time replaces a later one; the future becomes now; before the epoch becomes 0.
  for (const Case& c : {Case{5, kNow - 500}, Case{6, kNow + 1000}, Case{7, 0}}) {
    // The default -1 sets a missing mark apart from one clamped to 0.
    EXPECT_EQ(stored(c.id).properties().textMessageReadTimestamps().readUtcMillisByUserId().value(2, -1),
              c.readUtcMillis)
        << c.id;
    EXPECT_EQ(stored(c.id).lastModifiedUtcMillis(), kNow + 1000) << c.id;
  }
  EXPECT_FALSE(stored(8).properties().textMessageReadTimestamps().contains(2));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot set read timestamp because the reader is not related to the room in "
                                          "which the text message is located."));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage not found by textMessageId=99."));
  EXPECT_EQ(m_named, QStringList{"Updated:5,6,7"});
  EXPECT_EQ(announced, TextMessageSet(QList<TextMessage>{stored(5), stored(6), stored(7)}));
  EXPECT_EQ(ids(announcedOld), "5,6,7");
  EXPECT_EQ(announcedOld.at(0), earlier);

  // Nothing applied: no event.
  m_named.clear();
  engine()->setTextMessageReadTimestamps(2, {{8, kNow}});
  engine()->setTextMessageReadTimestamps(2, {});
  EXPECT_TRUE(m_named.isEmpty());
}

TEST_F(TextMessageEngineQueryTest, MarkingAsReadStampsNowSchedulesTheServerAndAnnouncesOnce) {
  seed(message(5, 1, 10));
  seed(message(6, 1, 10));
  seed(message(7, 1, 10));
  seed(message(8, 1, 20));
  // User 1 wrote all four messages and still has them as unread: writing a message doesn't count
  // as reading it.
  EXPECT_EQ(engine()->unreadTextMessagesSummaryByUserId(2).unreadTextMessageIdsByRoomId(10), (FlatSet<qint64>{5, 6, 7}));
  EXPECT_EQ(engine()->unreadTextMessagesSummaryByUserId(1).unreadTextMessageIdsInAllRooms(),
            (FlatSet<qint64>{5, 6, 7, 8}));

  m_clock->set(kNow + 50);
  engine()->markAsReadTextMessagesByTextMessageIds({5, 6}, 2);
  EXPECT_EQ(m_named, (QStringList{"LocalDataItemCreatedEngineEvent", "MarkedAsRead:2"}));
  EXPECT_EQ(stored(5).properties().textMessageReadTimestamps().readUtcMillisByUserId().value(2), kNow + 50);
  EXPECT_EQ(stored(5).lastModifiedUtcMillis(), 1000);  // only the read marks are rewritten
  EXPECT_EQ(engine()->unreadTextMessagesSummaryByUserId(2).unreadTextMessageIdsByRoomId(10), FlatSet<qint64>{7});

  m_named.clear();
  // With no ids, no local data item is made, but the announcement still comes.
  engine()->markAsReadTextMessagesByTextMessageIds({}, 2);
  EXPECT_EQ(m_named, QStringList{"MarkedAsRead:2"});

  m_named.clear();
  m_clock->set(kNow + 70);
  // Read marks are kept per user, so 5 and 6, which user 2 has read, are still unread for user 1
  // and are marked along with 7. Message 8 is in room 20 and stays unread.
  engine()->markAsReadAllUnreadTextMessagesInRoom(10, 1);
  EXPECT_EQ(m_named, (QStringList{"LocalDataItemCreatedEngineEvent", "MarkedAsRead:1"}));
  EXPECT_EQ(engine()->unreadTextMessagesSummaryByUserId(1).unreadTextMessageIdsInAllRooms(), FlatSet<qint64>{8});
  EXPECT_EQ(stored(7).properties().textMessageReadTimestamps().readUtcMillisByUserId().value(1), kNow + 70);

  m_named.clear();
  engine()->markAsReadAllUnreadTextMessagesInRoom(10, 1);
  EXPECT_EQ(m_named, QStringList{"MarkedAsRead:1"});
}
