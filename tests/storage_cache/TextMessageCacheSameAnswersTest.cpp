// The text message cache gives the answers of the table it fronts: one table of steps runs against
// a profile behind the storage cache and one with the database alone, and after each step every read
// of the text message interface is asked of both.
//
// The differences chosen on purpose, each a step of the table below:
// - Inserting a message whose id the database already holds: the cache checks first, logs
//   "TextMessage already exists in database." and writes nothing; the database alone throws (its
//   primary key refuses the row). Memory and file stay as they were on both sides.
// - A reply whose parent is unknown (synchronisation may bring a reply before its parent): the
//   cache patches the room's held discussion chart and so lists the parent among the room's
//   top-level messages; the database's chart lists only messages it holds. Both agree again once
//   the parent arrives.
#include <gtest/gtest.h>

#include "SameAnswersHarness.h"

namespace text_message_cache_same_answers_test {

using namespace message_cache_test;


constexpr qint64 kLastId = 40;
const QList<qint64> kTextMessageRooms = {10, 11, 12, 13};
const QList<qint64> kUsers = {kAlice, kBob, kCarol, kDave};

const QList<IssueFilter> kIssueFilters = {
    IssueFilter(),
    IssueFilter({}, {10}, {}, {}, {}, {}, false),
    IssueFilter({}, {}, {kBob}, {}, {}, {}, false),
    IssueFilter({}, {}, {}, {}, {IssueStatus::ToDo, IssueStatus::InProgress}, {}, true),
    IssueFilter({kAlice}, {10, 11}, {}, {}, {}, {}, false),
};

// Every read of the text message interface, over every room, user and id the table uses.
Answers readAllTextMessageAnswers(Storage* storage) {
  TextMessageDao* dao = storage->textMessageDao();
  Answers answers;
  auto add = [&answers](const QString& label, const QString& text) { answers.append({label, text}); };
  for (qint64 id = 1; id <= kLastId; ++id)
    add(QStringLiteral("findTextMessageByTextMessageId(%1)").arg(id), describe(dao->findTextMessageByTextMessageId(id)));
  FlatSet<qint64> allIds;
  for (qint64 id = 0; id <= kLastId + 1; ++id)
    allIds.insert(id);
  add("selectTextMessagesByTextMessageIds(0..41)", describe(dao->selectTextMessagesByTextMessageIds(allIds)));
  add("selectAllTextMessageIds()", describe(dao->selectAllTextMessageIds()));
  add("textMessageCount()", QString::number(dao->textMessageCount()));
  for (const TextMessageType type : {TextMessageType::Regular, TextMessageType::Issue, TextMessageType::Meeting})
    add(QStringLiteral("selectTextMessagesByRoomIdsAndTextMessageType(all rooms, %1)").arg(type.value()),
        describe(dao->selectTextMessagesByRoomIdsAndTextMessageType(FlatSet<qint64>(kTextMessageRooms), type)));
  for (qsizetype i = 0; i < kIssueFilters.size(); ++i)
    add(QStringLiteral("issueChart(filter %1)").arg(i), describe(dao->issueChart(kIssueFilters.at(i))));
  for (const qint64 userId : kUsers) {
    add(QStringLiteral("selectTextMessageIdsByUserId(%1)").arg(userId), describe(dao->selectTextMessageIdsByUserId(userId)));
    add(QStringLiteral("unreadTextMessagesSummaryByUserId(%1)").arg(userId),
        QString::fromLatin1(dao->unreadTextMessagesSummaryByUserId(userId).toByteArray().toHex()));
    for (const qint64 roomId : kTextMessageRooms) {
      add(QStringLiteral("lastTextMessageByUserIdAndRoomId(%1, %2)").arg(userId).arg(roomId),
          describe(dao->lastTextMessageByUserIdAndRoomId(userId, roomId)));
      add(QStringLiteral("selectTextMessageIdsByUserIdAndRoomId(%1, %2)").arg(userId).arg(roomId),
          describe(dao->selectTextMessageIdsByUserIdAndRoomId(userId, roomId)));
    }
  }
  for (const qint64 roomId : kTextMessageRooms) {
    const QString room = QString::number(roomId);
    add("lastTopLevelTextMessageInRoom(" + room + ")", describe(dao->lastTopLevelTextMessageInRoom(roomId)));
    add("textMessageIdToLastModifiedMap(" + room + ")", dao->textMessageIdToLastModifiedMap(roomId).toString());
    add("textMessageIdToLastModifiedMap(" + room + ", 2..6)",
        dao->textMessageIdToLastModifiedMap(roomId, EntityIdRange(2, 6)).toString());
    for (const int perPage : {2, 100, -1}) {
      add(QStringLiteral("textMessageSummaryChecksum(%1, %2)").arg(roomId).arg(perPage),
          QString::fromLatin1(dao->textMessageSummaryChecksum(roomId, perPage).toHex()));
      add(QStringLiteral("paginateTextMessagesByRoomId(%1, %2)").arg(roomId).arg(perPage),
          dao->paginateTextMessagesByRoomId(roomId, perPage).toString());
    }
    add("selectLatestTextMessagesInRoom(" + room + ", 0, 3)", describe(dao->selectLatestTextMessagesInRoom(roomId, 0, 3)));
    add("selectLatestTextMessagesInRoom(" + room + ", 4, -1)",
        describe(dao->selectLatestTextMessagesInRoom(roomId, 4, -1)));
    add("selectPreviousTextMessagesInRoom(" + room + ", 0, 100, 2)",
        describe(dao->selectPreviousTextMessagesInRoom(roomId, 0, 100, 2)));
    add("selectPreviousTextMessagesInRoom(" + room + ", 1, 100, 5)",
        describe(dao->selectPreviousTextMessagesInRoom(roomId, 1, 100, 5)));
    add("selectNextTextMessagesInRoom(" + room + ", 0, 0, 2)", describe(dao->selectNextTextMessagesInRoom(roomId, 0, 0, 2)));
    add("selectUserIdsWhoCreatedTextMessagesInRoom(" + room + ")",
        describe(dao->selectUserIdsWhoCreatedTextMessagesInRoom(roomId)));
    add("discussionChartByRoomId(" + room + ")", QString::fromLatin1(dao->discussionChartByRoomId(roomId).toByteArray().toHex()));
    add("topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(" + room + ")",
        dao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(roomId, TimeRange(5000, 5020)).toString());
  }
  return answers;
}

Step insert(const QString& name, const TextMessage& textMessage) {
  return {name, [textMessage](Storage* s) {
            s->textMessageDao()->insertTextMessage(textMessage);
            return QString();
          }};
}

Step update(const QString& name, const TextMessage& textMessage) {
  return {name, [textMessage](Storage* s) {
            s->textMessageDao()->updateTextMessage(textMessage);
            return QString();
          }};
}

Step remove(const QString& name, qint64 textMessageId) {
  return {name, [textMessageId](Storage* s) {
            s->textMessageDao()->deleteTextMessageByTextMessageId(textMessageId);
            return QString();
          }};
}

Step membership(const QString& name, qint64 userId, qint64 roomId, bool isJoining) {
  return {name, [=](Storage* s) {
            if (isJoining)
              s->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(userId, roomId));
            else
              s->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(userId, roomId);
            return QString();
          }};
}

// The cache logs and writes nothing where the database alone would throw.
Step refusedByTheCache(Step step, const QString& logLine) {
  step.cachedOutcome = "returned ";
  step.databaseOutcome = "threw";
  step.cachedLogLine = logLine;
  return step;
}

Step differing(Step step, const QStringList& startsDiffering, const QStringList& stopsDiffering) {
  step.startsDiffering = startsDiffering;
  step.stopsDiffering = stopsDiffering;
  return step;
}

TextMessage edited(TextMessage textMessage, const QString& text, qint64 lastModifiedUtcMillis) {
  textMessage.setText(text);
  textMessage.setLastModifiedUtcMillis(lastModifiedUtcMillis);
  return textMessage;
}

class TextMessageCacheSameAnswersTest : public SameAnswersFixture {};

TEST_F(TextMessageCacheSameAnswersTest, EveryReadAgreesWithTheDatabaseAfterEveryStep) {
  const QList<Step> steps = {
      insert("post 1", makeTextMessage(1, kAlice, 10)),
      insert("post 2, read by bob", makeTextMessage(2, kBob, 10, 0, {kBob})),
      insert("reply 3 to 1", makeTextMessage(3, kAlice, 10, 1)),
      insert("issue 4 for bob", makeIssue(4, kAlice, 10, IssueStatus::ToDo, {kBob})),
      insert("post 5 in room 11", makeTextMessage(5, kCarol, 11)),
      insert("meeting 6", makeTextMessage(6, kCarol, 11, 0, {}, TextMessageType::Meeting)),
      insert("issue 7, done", makeIssue(7, kCarol, 11, IssueStatus::Done)),
      insert("reply 8 to 1, read by alice", makeTextMessage(8, kBob, 10, 1, {kAlice})),
      {"next id", [](Storage* s) { return QString::number(s->textMessageDao()->nextTextMessageId()); }},
      update("edit 2", edited(makeTextMessage(2, kBob, 10, 0, {kBob}), "edited", 9002)),
      update("move 5 to room 10", makeTextMessage(5, kCarol, 10)),
      update("reply 3 becomes top-level", makeTextMessage(3, kAlice, 10)),
      update("2 becomes a reply to 1", makeTextMessage(2, kBob, 10, 1, {kBob})),
      update("issue 4 in progress", makeIssue(4, kAlice, 10, IssueStatus::InProgress, {kBob})),
      update("issue 7 becomes a regular message", makeTextMessage(7, kCarol, 11)),
      update("1 becomes an issue", makeIssue(1, kAlice, 10, IssueStatus::ToDo)),
      update("alice among the readers of 5", makeTextMessage(5, kCarol, 10, 0, {kAlice})),
      update("bob no more among the readers of 2", makeTextMessage(2, kBob, 10, 1)),
      {"alice reads 1 and 4",
       [](Storage* s) {
         s->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds({1, 4, 39}, kAlice, 100);
         return QString();
       }},
      {"bob reads all of room 10",
       [](Storage* s) { return describe(s->textMessageDao()->setReadTimestampsForUnreadTextMessagesInRoom(10, kBob, 200)); }},
      membership("carol joins room 10", kCarol, 10, true),
      membership("alice leaves room 11", kAlice, 11, false),
      insert("post 9 after the membership changes", makeTextMessage(9, kBob, 10)),
      insert("post 10 in room 11", makeTextMessage(10, kCarol, 11)),
      remove("delete reply 8", 8),
      remove("delete meeting 6", 6),
      refusedByTheCache(insert("insert of an id the database holds", makeTextMessage(1, kBob, 11)),
                        "TextMessage already exists in database."),
      differing(insert("reply 31 to the unknown parent 30 in room 12", makeTextMessage(31, kAlice, 12, 30)),
                {"discussionChartByRoomId(12)"}, {}),
      differing(insert("parent 30 arrives", makeTextMessage(30, kBob, 12)), {}, {"discussionChartByRoomId(12)"}),
      insert("a message of a room that does not exist", makeTextMessage(11, kAlice, 99)),
      update("update of an id nobody holds", makeTextMessage(38, kAlice, 10)),
      remove("delete of an id nobody holds", 38),
      {"clear memory",
       [](Storage* s) {
         s->clearCache();
         return QString();
       }},
      // Stored with a replacement character: both sides must answer with what the file holds.
      update("a text that is no valid UTF-16", edited(makeTextMessage(9, kBob, 10), QString(QChar(0xD800)), 9009)),
      {"room 13 with an issue",
       [](Storage* s) {
         s->roomDao()->insertOrReplaceRoom(makeRoom(13));
         s->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(kDave, 13));
         s->textMessageDao()->insertTextMessage(makeIssue(12, kDave, 13, IssueStatus::ToDo, {kDave}));
         return QString();
       }},
      {"delete 2..4 of room 10",
       [](Storage* s) {
         s->textMessageDao()->deleteTextMessagesByRoomIdAndTextMessageIdRange(10, EntityIdRange(2, 4));
         return QString();
       }},
      insert("post 13 after the range delete", makeTextMessage(13, kAlice, 10, 1)),
      {"delete carol's messages",
       [](Storage* s) {
         s->textMessageDao()->deleteTextMessagesByUserId(kCarol);
         return QString();
       }},
      {"clear the history of room 12",
       [](Storage* s) {
         s->textMessageDao()->deleteTextMessagesByRoomId(12);
         return QString();
       }},
      insert("post 14 at the end", makeTextMessage(14, kDave, 13)),
  };
  runTable(steps, readAllTextMessageAnswers);
}

}  // namespace text_message_cache_same_answers_test
