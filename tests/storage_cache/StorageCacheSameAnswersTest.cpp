// One table of operations runs against the storage cache and against a database storage of its
// own file; every answer must agree, thrown exceptions included, except in the few places where the
// cache differs on purpose (each such row says how).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "core/time/TimeRange.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/IssueChart.h"
#include "model_types/IssueFilter.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/RoomSet.h"
#include "model_types/ServerProperty.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage/LocalDataItemDao.h"
#include "storage/RoomDao.h"
#include "storage/ServerPropertyDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage_cache/StorageCache.h"
#include "support/LogCapture.h"

namespace storage_cache_same_answers_test {

// ---- comparing and printing answers of every result type -------------------------------------

template <typename T>
bool sameAnswer(const T& a, const T& b) {
  return a == b;
}
// Being no template, this overload is preferred to the general one for charts. Two charts count as
// equal when they serialize to the same bytes.
bool sameAnswer(const DiscussionChart& a, const DiscussionChart& b) {
  return a.toByteArray() == b.toByteArray();
}
// Compares the four parts one by one: the messages by status, then rooms, users and assignees. A
// difference in any one of them makes the answers differ.
bool sameAnswer(const IssueChart& a, const IssueChart& b) {
  return a.textMessageIdsByIssueStatus() == b.textMessageIdsByIssueStatus() && a.roomIds() == b.roomIds() &&
         a.userIds() == b.userIds() && a.assigneesUserIds() == b.assigneesUserIds();
}
bool sameAnswer(const UserPicture& a, const UserPicture& b) {
  // The image bytes are compared on their own, so the answer does not depend on how much of them
  // the text shows.
  return a.toString() == b.toString() && a.imageData() == b.imageData();
}

// Gives a readable form of an answer for the message of a failed comparison. The first branch that
// fits the type is used and the others are not instantiated, so a type needs only one of these
// forms, and one with none of them still compiles.
template <typename T>
std::string describe(const T& value) {
  if constexpr (requires { value.toString(); })
    return value.toString().toStdString();
  else if constexpr (std::is_arithmetic_v<T>)
    return std::to_string(value);
  else if constexpr (std::is_same_v<T, QByteArray>)
    return value.toHex().toStdString();
  else if constexpr (requires { value.list(); }) {
    // Sets of ids land here; the ids are printed in the order in which the set lists them.
    std::string text;
    for (const auto& id : value.list())
      text += std::to_string(id) + ' ';
    return text;
  } else if constexpr (requires { value.constBegin()->toString(); }) {
    std::string text;
    for (const auto& item : value)
      text += item.toString().toStdString() + ' ';
    return text;
  } else {
    return "(no text)";
  }
}

// What one side did: threw, or answered (no answer for a write).
template <typename T>
struct Outcome {
  bool threw = false;
  // Needs a default constructor. After a throw it still holds this default, so it means something
  // only when threw is false.
  T answer{};
};
// A write has nothing to answer and a member of type void cannot exist, so this form leaves it
// out. The comparison in same() tests for the member and skips writes that way.
template <>
struct Outcome<void> {
  bool threw = false;
};

// Runs one operation on one side and records how it ended. The operation sees only the common
// Storage interface, so exactly the same code runs against the cache and the database. Only a
// DataLayerException counts as an outcome; another exception leaves the step and fails the test.
template <typename F>
auto attempt(F f, Storage* storage) {
  using T = decltype(f(storage));
  Outcome<T> outcome;
  try {
    if constexpr (std::is_void_v<T>)
      f(storage);
    else
      outcome.answer = f(storage);
  } catch (const DataLayerException&) {
    outcome.threw = true;
  }
  return outcome;
}

// One row of the table. The name goes into the trace of a failure, and run receives both storages,
// so a row can treat them alike, compare them or touch only one.
struct Step {
  std::string name;
  std::function<void(Storage* cache, Storage* database)> run;
};

// The answers must agree. Neither side may throw unless `bothThrow` says so: a table whose writes
// all failed would agree on everything.
template <typename F>
Step same(const std::string& name, F f, bool bothThrow = false) {
  // The operation is captured by value because the step runs long after the function or loop that
  // built it has ended.
  return {name, [f, bothThrow](Storage* cache, Storage* database) {
            const auto cached = attempt(f, cache);
            const auto stored = attempt(f, database);
            // Each side is checked against the expectation and not against the other, so two sides
            // that fail together do not pass as agreeing.
            EXPECT_EQ(cached.threw, bothThrow);
            EXPECT_EQ(stored.threw, bothThrow);
            if constexpr (requires { cached.answer; }) {
              // After a throw the answers are only defaults and would compare equal without saying
              // anything.
              if (!cached.threw && !stored.threw) {
                EXPECT_TRUE(sameAnswer(cached.answer, stored.answer))
                    << "cache:    " << describe(cached.answer) << "\ndatabase: " << describe(stored.answer);
              }
            }
          }};
}

// A difference on purpose: `check` receives both outcomes and the cache's log.
template <typename F, typename Check>
Step differs(const std::string& name, F f, Check check) {
  return {name, [f, check](Storage* cache, Storage* database) {
            // The capture starts before both calls and lasts until the check has run, so the check
            // can look for lines written by either side.
            LogCapture log;
            const auto cached = attempt(f, cache);
            const auto stored = attempt(f, database);
            check(cached, stored, log);
          }};
}

Step clearCache() {
  // Acts on the cache alone and compares nothing itself; the reads that follow it show whether the
  // table gives the same answers as memory did.
  return {"clearCache", [](Storage* cache, Storage*) { cache->clearCache(); }};
}

// ---- records ------------------------------------------------------------------------------------

using F = StorageCacheFixture;

// Builds a top-level bug with the given status and assignees. Its times follow from the id as in
// the fixture's messages: issue 103 gets 5103 and 6103.
TextMessage issue(qint64 id, qint64 userId, qint64 roomId, IssueStatus::Value status, FlatSet<qint64> assignees) {
  TextMessageProperties properties;
  properties.setIssueType(IssueType(IssueType::Bug));
  properties.setIssueStatus(IssueStatus(status));
  properties.setIssueAssignees(assignees);
  return TextMessage(id, userId, roomId, 0, TextMessageType::Issue, TextMarkupType::TextPlain,
                     QStringLiteral("issue %1").arg(id), properties, 5000 + id, 6000 + id);
}

// A lastModified of 0 stands for the default of 8000 plus the id, so attachment 501 gets 8501
// unless a step passes a time of its own. The 20 bytes repeat the low byte of the id: 500, 501 and
// 502 give 244, 245 and 246, which keeps the attachments distinct.
Attachment attachment(qint64 id, qint64 textMessageId, qint64 roomId, qint64 lastModified = 0) {
  return Attachment(id, textMessageId, roomId, AttachmentState(AttachmentState::ReadyForDownloadFromServerToClient),
                    QStringLiteral("file%1.txt").arg(id), 100 + id, QByteArray(20, char(id)), AttachmentProperties(),
                    7000 + id, lastModified ? lastModified : 8000 + id);
}

// ---- the table ----------------------------------------------------------------------------------

// Every read of every table, with ids that exist and ids that do not.
QList<Step> reads() {
  QList<Step> steps;
  // User 4 is written but belongs to no room, and user 99 is never written, so both the empty
  // answer and the missing record are asked for.
  for (qint64 userId : {1, 2, 3, 4, 99}) {
    steps << same("findUserByUserId", [userId](Storage* s) { return s->userDao()->findUserByUserId(userId); });
    steps << same("userPictureLastModified",
                  [userId](Storage* s) { return s->userPictureDao()->userPictureLastModifiedUtcMillisByUserId(userId); });
    steps << same("findUserPicture", [userId](Storage* s) { return s->userPictureDao()->findUserPictureByUserId(userId); });
    steps << same("relationsByUser",
                  [userId](Storage* s) { return s->userToRoomRelationDao()->selectUserToRoomRelationsByUserId(userId); });
    steps << same("unreadSummary",
                  [userId](Storage* s) { return s->textMessageDao()->unreadTextMessagesSummaryByUserId(userId); });
    steps << same("messageIdsByUser",
                  [userId](Storage* s) { return s->textMessageDao()->selectTextMessageIdsByUserId(userId); });
    steps << same("attachmentIdsByUser", [userId](Storage* s) { return s->attachmentDao()->attachmentIdsByUserId(userId); });
  }
  // User 4 is left out here because cache and table differ on a user without rooms; that case has
  // its own row among the differences on purpose.
  for (qint64 userId : {1, 2, 3}) {
    steps << same("mutualRooms", [userId](Storage* s) { return s->userToRoomRelationDao()->userIdsByMutualRooms(userId); });
  }
  // Alice differs from the stored name only in case, so both sides must treat case the same way.
  // The second writes turn bob into robert and give dave to another user, which shows whether a
  // lookup by an old name is still answered from memory.
  for (const QString& name : {QStringLiteral("alice"), QStringLiteral("Alice"), QStringLiteral("bob"),
                              QStringLiteral("carol"), QStringLiteral("dave"), QStringLiteral("robert")})
    steps << same("findUserByUserName", [name](Storage* s) { return s->userDao()->findUserByUserName(name); });
  steps << same("selectAllUsers", [](Storage* s) { return s->userDao()->selectAllUsers(); });
  steps << same("admins", [](Storage* s) { return s->userDao()->selectUsersByAdminRole(true); });
  steps << same("non-admins", [](Storage* s) { return s->userDao()->selectUsersByAdminRole(false); });
  // User 3 has no picture in the first rounds and gets one in the second writes, so the checksum
  // is asked both with a gap and without it.
  steps << same("picturesChecksum", [](Storage* s) { return s->userPictureDao()->usersPicturesChecksumByUsersIds({1, 2, 3}); });
  steps << same("pictureCount", [](Storage* s) { return s->userPictureDao()->userPictureCount(); });
  steps << same("selectAllRooms", [](Storage* s) { return s->roomDao()->selectAllRooms(); });
  steps << same("allRelations", [](Storage* s) { return s->userToRoomRelationDao()->selectAllUserToRoomRelations(); });
  steps << same("relationsByRooms",
                [](Storage* s) { return s->userToRoomRelationDao()->selectUserToRoomRelationsByRoomIds({10, 30, 99}); });
  for (qint64 roomId : {10, 20, 30, 99}) {
    steps << same("findRoom", [roomId](Storage* s) { return s->roomDao()->findRoomByRoomId(roomId); });
    steps << same("relationsByRoom",
                  [roomId](Storage* s) { return s->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId); });
    // User 2 starts in rooms 10 and 20 and later leaves room 10, so this pair is found at first
    // and must be missing afterwards.
    steps << same("findRelation",
                  [roomId](Storage* s) { return s->userToRoomRelationDao()->findUserToRoomRelationByUserIdAndRoomId(2, roomId); });
    steps << same("idToLastModified", [roomId](Storage* s) { return s->textMessageDao()->textMessageIdToLastModifiedMap(roomId); });
    // The range leaves out message 100 at one end and 105 and above at the other, so an answer for
    // the whole room would not do.
    steps << same("idToLastModifiedInRange", [roomId](Storage* s) {
      return s->textMessageDao()->textMessageIdToLastModifiedMap(roomId, EntityIdRange(101, 104));
    });
    // The same room is asked with two different numbers. A checksum held for one of them must not
    // be given as the answer for the other.
    steps << same("summaryChecksum/2", [roomId](Storage* s) { return s->textMessageDao()->textMessageSummaryChecksum(roomId, 2); });
    steps << same("summaryChecksum/100", [roomId](Storage* s) { return s->textMessageDao()->textMessageSummaryChecksum(roomId, 100); });
    steps << same("pages/2", [roomId](Storage* s) { return s->textMessageDao()->paginateTextMessagesByRoomId(roomId, 2); });
    steps << same("latest", [roomId](Storage* s) { return s->textMessageDao()->selectLatestTextMessagesInRoom(roomId, 0, 3); });
    steps << same("previous",
                  [roomId](Storage* s) { return s->textMessageDao()->selectPreviousTextMessagesInRoom(roomId, 0, 105, 2); });
    steps << same("next", [roomId](Storage* s) { return s->textMessageDao()->selectNextTextMessagesInRoom(roomId, 0, 100, 2); });
    steps << same("authors", [roomId](Storage* s) { return s->textMessageDao()->selectUserIdsWhoCreatedTextMessagesInRoom(roomId); });
    steps << same("discussionChart", [roomId](Storage* s) { return s->textMessageDao()->discussionChartByRoomId(roomId); });
    steps << same("lastTopLevel", [roomId](Storage* s) { return s->textMessageDao()->lastTopLevelTextMessageInRoom(roomId); });
    steps << same("lastByUser2", [roomId](Storage* s) { return s->textMessageDao()->lastTextMessageByUserIdAndRoomId(2, roomId); });
    steps << same("idsByUser2AndRoom",
                  [roomId](Storage* s) { return s->textMessageDao()->selectTextMessageIdsByUserIdAndRoomId(2, roomId); });
    // Created times are 5000 plus the id, so the window runs from message 101 to message 104.
    // Message 100 lies before it, and 101 is a reply and so not top level.
    steps << same("idRangeByTime", [roomId](Storage* s) {
      return s->textMessageDao()->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(roomId, TimeRange(5101, 5104));
    });
    steps << same("attachmentMap", [roomId](Storage* s) { return s->attachmentDao()->attachmentIdToLastModifiedMap(roomId); });
    steps << same("attachmentMapInRange", [roomId](Storage* s) {
      return s->attachmentDao()->attachmentIdToLastModifiedMap(roomId, EntityIdRange(501, 502));
    });
    steps << same("attachmentChecksum", [roomId](Storage* s) { return s->attachmentDao()->attachmentSummaryChecksum(roomId, 2); });
  }
  // Message 106 arrives only with the second writes, so the first rounds ask for it while it is
  // missing. A cache that remembers the miss must forget it when the message is inserted.
  for (qint64 id : {100, 101, 102, 103, 104, 105, 106, 999}) {
    steps << same("findTextMessage", [id](Storage* s) { return s->textMessageDao()->findTextMessageByTextMessageId(id); });
    steps << same("attachmentsOfMessage", [id](Storage* s) { return s->attachmentDao()->selectAttachmentsByTextMessageId(id); });
  }
  // Attachments 500 to 502 are written, 503 and 999 never. Only 500 gets an upload task and only
  // 502 a download task, so most of the task lookups find nothing.
  for (qint64 id : {500, 501, 502, 503, 999}) {
    steps << same("findAttachment", [id](Storage* s) { return s->attachmentDao()->findAttachmentByAttachmentId(id); });
    steps << same("findUploadTask",
                  [id](Storage* s) { return s->attachmentUploadTaskDao()->findAttachmentUploadTaskByAttachmentId(id); });
    steps << same("findDownloadTask",
                  [id](Storage* s) { return s->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(id); });
  }
  steps << same("messagesByIds",
                [](Storage* s) { return s->textMessageDao()->selectTextMessagesByTextMessageIds({100, 102, 104, 999}); });
  steps << same("allMessageIds", [](Storage* s) { return s->textMessageDao()->selectAllTextMessageIds(); });
  steps << same("messageCount", [](Storage* s) { return s->textMessageDao()->textMessageCount(); });
  steps << same("issuesInRooms", [](Storage* s) {
    return s->textMessageDao()->selectTextMessagesByRoomIdsAndTextMessageType({10, 20}, TextMessageType::Issue);
  });
  steps << same("issueChart/all", [](Storage* s) { return s->textMessageDao()->issueChart(IssueFilter()); });
  // Issues 103 and 110 are both assigned to user 3 but lie in rooms 10 and 20, so once both exist
  // the filter has to look at more than the assignee.
  steps << same("issueChart/assignee 3", [](Storage* s) {
    return s->textMessageDao()->issueChart(IssueFilter({}, {10}, {3}, {}, {}, {}, true));
  });
  steps << same("attachmentsByIds", [](Storage* s) { return s->attachmentDao()->selectAttachmentsByAttachmentIds({500, 502, 999}); });
  steps << same("attachmentCount", [](Storage* s) { return s->attachmentDao()->attachmentCount(); });
  steps << same("allUploadTasks", [](Storage* s) { return s->attachmentUploadTaskDao()->selectAllAttachmentUploadTasks(); });
  steps << same("allDownloadTasks", [](Storage* s) { return s->attachmentDownloadTaskDao()->selectAllAttachmentDownloadTasks(); });
  // The first property is written at the start and the second in the second writes. The third is
  // never written, so the answer for a missing property is compared in each round.
  for (const auto type : {ServerPropertyType::QueldaServerId, ServerPropertyType::PushNotificationOptions,
                          ServerPropertyType::SmtpServerOptions}) {
    steps << same("serverProperty",
                  [type](Storage* s) { return s->serverPropertyDao()->findServerPropertyByServerPropertyType(type); });
  }
  steps << same("localItems", [](Storage* s) {
    return s->localDataItemDao()->selectLocalDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, -1);
  });
  // Two items of this type exist at first, so the limit has to cut one of them, and both sides
  // must keep the same one.
  steps << same("localItems/limit 1", [](Storage* s) {
    return s->localDataItemDao()->selectLocalDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps, 1);
  });
  return steps;
}

// Users 1 alice (admin), 2 bob, 3 carol, 4 dave; rooms 10, 20, 30; alice and bob in 10, bob and
// carol in 20, dave nowhere.
QList<Step> firstWrites() {
  QList<Step> steps;
  // The next ids are asked while the tables are still empty, where there is no highest id to count
  // from.
  steps << same("nextUserId", [](Storage* s) { return s->userDao()->nextUserId(); });
  steps << same("nextRoomId", [](Storage* s) { return s->roomDao()->nextRoomId(); });
  steps << same("nextTextMessageId", [](Storage* s) { return s->textMessageDao()->nextTextMessageId(); });
  steps << same("nextAttachmentId", [](Storage* s) { return s->attachmentDao()->nextAttachmentId(); });
  steps << same("nextLocalDataItemId", [](Storage* s) { return s->localDataItemDao()->nextLocalDataItemId(); });
  // Users and rooms are written before the memberships and messages that refer to them; in the
  // other order the database would refuse the rows, as it does for unknown user 77 later.
  steps << same("users", [](Storage* s) {
    s->userDao()->insertOrReplaceUser(F::makeUser(1, "alice", true, User::passwordHash("secret")));
    s->userDao()->insertOrReplaceUser(F::makeUser(2, "bob"));
    s->userDao()->insertOrReplaceUser(F::makeUser(3, "carol"));
    s->userDao()->insertOrReplaceUser(F::makeUser(4, "dave"));
  });
  steps << same("pictures", [](Storage* s) {
    s->userPictureDao()->insertOrReplaceUserPicture(UserPicture(1, "png1", UserPictureProperties(), 1, 11));
    s->userPictureDao()->insertOrReplaceUserPicture(UserPicture(2, "png2", UserPictureProperties(), 2, 12));
  });
  steps << same("rooms", [](Storage* s) {
    for (qint64 roomId : {10, 20, 30})
      s->roomDao()->insertOrReplaceRoom(F::makeRoom(roomId));
  });
  steps << same("memberships", [](Storage* s) {
    // Only user 2 becomes a moderator, so the relations differ in more than their ids.
    for (const auto& [userId, roomId] : QList<QPair<qint64, qint64>>{{1, 10}, {2, 10}, {2, 20}, {3, 20}})
      s->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(F::makeMembership(userId, roomId, userId == 2));
  });
  steps << same("messages", [](Storage* s) {
    TextMessageDao* messages = s->textMessageDao();
    // Room 10 gets five messages, one of them a reply and two of them issues, and room 20 gets
    // one. The issues start with different statuses, so the issue chart has two groups to keep
    // apart.
    messages->insertTextMessage(F::makeTextMessage(100, 1, 10));
    messages->insertTextMessage(F::makeTextMessage(101, 2, 10, 100));
    messages->insertTextMessage(F::makeTextMessage(102, 2, 10));
    messages->insertTextMessage(issue(103, 1, 10, IssueStatus::ToDo, {3}));
    messages->insertTextMessage(issue(104, 2, 10, IssueStatus::Done, {}));
    messages->insertTextMessage(F::makeTextMessage(105, 3, 20));
  });
  steps << same("attachments", [](Storage* s) {
    // Message 100 has two attachments and message 105 has one, in the other room, so the lookups
    // by message and by room have something to tell apart.
    s->attachmentDao()->insertAttachment(attachment(500, 100, 10));
    s->attachmentDao()->insertAttachment(attachment(501, 100, 10));
    s->attachmentDao()->insertAttachment(attachment(502, 105, 20));
  });
  steps << same("tasks", [](Storage* s) {
    s->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
        AttachmentUploadTask(500, "/tmp/a", AttachmentUploadTaskState::Active));
    s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
        AttachmentDownloadTask(502, "/tmp/b", AttachmentDownloadTaskState::Paused));
  });
  steps << same("serverProperties", [](Storage* s) {
    s->serverPropertyDao()->insertOrReplaceServerProperty(ServerProperty::fromQueldaServerId("server-1"));
  });
  steps << same("localItems", [](Storage* s) {
    s->localDataItemDao()->insertOrReplaceLocalDataItem(
        LocalDataItem(1, LocalDataItemDataType::TextMessagesReadTimestamps, "first"));
    s->localDataItemDao()->insertOrReplaceLocalDataItem(
        LocalDataItem(2, LocalDataItemDataType::TextMessagesReadTimestamps, "second"));
  });
  return steps;
}

// Changes of every kind, each after the reads above have filled the caches.
QList<Step> secondWrites() {
  QList<Step> steps;
  // Same id, new name: afterwards robert must be found and bob must not, so an entry kept under
  // the old name would show in the next reads.
  steps << same("rename user", [](Storage* s) { s->userDao()->insertOrReplaceUser(F::makeUser(2, "robert")); });
  // The table never keeps a password hash; neither may memory.
  steps << same("user with a password hash", [](Storage* s) {
    s->userDao()->insertOrReplaceUser(F::makeUser(3, "carol", false, User::passwordHash("carol's")));
  });
  // User 4 already holds this name. Neither side may throw, and the reads by id and by name that
  // follow must agree on what became of user 4 and on who is called dave now.
  steps << same("name taken over", [](Storage* s) { s->userDao()->insertOrReplaceUser(F::makeUser(5, "dave")); });
  // User 1 has a membership and messages, so the delete is refused on both sides. The following
  // reads ask for user 1 again, and would show it if the cache had dropped the user before the
  // database said no.
  steps << same("referenced user", [](Storage* s) { s->userDao()->deleteUserByUserId(1); }, true);
  steps << same("picture", [](Storage* s) {
    // One picture is added and another removed, so the count is 2 before and after. The checksum
    // and the lookups by user have to show the change.
    s->userPictureDao()->insertOrReplaceUserPicture(UserPicture(3, "png3", UserPictureProperties(), 3, 13));
    s->userPictureDao()->deleteUserPictureByUserId(1);
  });
  steps << same("replace room", [](Storage* s) { s->roomDao()->insertOrReplaceRoom(F::makeRoom(20, "renamed")); });
  // Room 30 has no members and no messages, so nothing stands in the way of deleting it. It stays
  // among the rooms that are read, as one that has disappeared.
  steps << same("delete room", [](Storage* s) { s->roomDao()->deleteRoomByRoomId(30); });
  // After this row and the next, room 10 has user 1 alone and room 20 has users 1, 2 and 3, which
  // changes the mutual-room answers and the unread summaries of the users concerned.
  steps << same("join", [](Storage* s) { s->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(F::makeMembership(1, 20)); });
  steps << same("leave", [](Storage* s) { s->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(2, 10); });
  steps << same("unknown member", [](Storage* s) {
    // User 77 does not exist and the database refuses the row. The cache must not keep the
    // membership, which the next read of room 10 would reveal.
    s->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(F::makeMembership(77, 10));
  }, true);
  steps << same("edit", [](Storage* s) {
    // Room, author and both times stay as they were and only the text changes, so a cache that
    // went by the times alone would miss this edit.
    s->textMessageDao()->updateTextMessage(F::makeTextMessage(102, 2, 10, 0, "edited"));
  });
  // Message 105 goes from room 20 to room 10. Whatever is held for either room changes: it has to
  // vanish from the lists of one and appear in those of the other.
  steps << same("move", [](Storage* s) { s->textMessageDao()->updateTextMessage(F::makeTextMessage(105, 3, 10)); });
  steps << same("close issue", [](Storage* s) {
    s->textMessageDao()->updateTextMessage(issue(103, 1, 10, IssueStatus::Done, {3, 4}));
  });
  steps << same("update of an unknown message", [](Storage* s) {
    // Neither side may throw, and the later reads include id 999, so they must also agree on
    // whether the update left anything behind.
    s->textMessageDao()->updateTextMessage(F::makeTextMessage(999, 1, 10));
  });
  steps << same("read marks", [](Storage* s) {
    s->textMessageDao()->setTextMessageReadTimestampsByTextMessageIds({100, 101}, 1, 9000);
  });
  // Message 105 has moved away by now and 106 is not yet there, so room 20 is empty at this point
  // and the answers compared are those for a room without messages. Changing the order of these
  // rows changes what is tested.
  steps << same("read room", [](Storage* s) { return s->textMessageDao()->setReadTimestampsForUnreadTextMessagesInRoom(20, 3, 9100); });
  steps << same("new message", [](Storage* s) { s->textMessageDao()->insertTextMessage(F::makeTextMessage(106, 3, 20)); });
  // A batch leaves the file and memory as inserting its messages one after another does.
  steps << same("batch of new messages", [](Storage* s) {
    // Message 109 replies to 108 of the same batch, so the parent has to be in place before its
    // reply is handled. The issue goes to another room, so one batch touches two rooms.
    s->textMessageDao()->insertTextMessages({F::makeTextMessage(108, 1, 10), F::makeTextMessage(109, 2, 10, 108),
                                             issue(110, 2, 20, IssueStatus::ToDo, {3})});
  });
  // The cache skips what the database holds or the batch repeats; the table throws at the first.
  steps << differs("batch with a repeated and a held id",
                   [](Storage* s) {
                     // Both sides keep the first 111. The table throws at the second row and never
                     // reaches the third, while the cache skips the last two rows one by one, so
                     // the two still end with the same contents.
                     s->textMessageDao()->insertTextMessages({F::makeTextMessage(111, 3, 20),
                                                              F::makeTextMessage(111, 3, 20, 0, "again"),
                                                              F::makeTextMessage(100, 2, 10, 0, "again")});
                   },
                   [](const auto& cached, const auto& stored, const LogCapture& log) {
                     EXPECT_FALSE(cached.threw);
                     EXPECT_TRUE(stored.threw);
                     EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage already exists in database."));
                   });
  // The text must still be that of the first message with this id and not the word from the
  // repeated one.
  steps << same("the first of the repeated id is kept",
                [](Storage* s) { return s->textMessageDao()->findTextMessageByTextMessageId(111); });
  steps << same("delete message", [](Storage* s) {
    s->attachmentDao()->deleteAttachmentsByTextMessageId(102);
    s->textMessageDao()->deleteTextMessageByTextMessageId(102);
  });
  steps << same("tasks", [](Storage* s) {
    // The upload task goes before its attachment, which is deleted a few rows below.
    s->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(500);
    // The task for attachment 502 already exists as paused with another path, so this replaces it
    // instead of adding a second one.
    s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
        AttachmentDownloadTask(502, "/tmp/c", AttachmentDownloadTaskState::Completed));
  });
  // Only the last-modified time changes, from 8501 to 9999, which must show in the attachment maps
  // and in the summary checksum.
  steps << same("update attachment", [](Storage* s) { s->attachmentDao()->updateAttachment(attachment(501, 100, 10, 9999)); });
  steps << same("delete attachment", [](Storage* s) { s->attachmentDao()->deleteAttachmentByAttachmentId(500); });
  steps << same("server property", [](Storage* s) {
    s->serverPropertyDao()->insertOrReplaceServerProperty(
        ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)));
  });
  steps << same("local items", [](Storage* s) {
    // Item 2 remains, so from here on the query with the limit and the one without it return the
    // same single item.
    s->localDataItemDao()->deleteLocalDataItemByLocalDataItemId(1);
  });
  return steps;
}

// Both keep the rows written before the one the database refuses (an unknown author), and memory
// agrees with them.
QList<Step> refusedBatch() {
  QList<Step> steps;
  steps << same("batch ending at a refused row", [](Storage* s) {
    // Author 77 does not exist, so message 113 is refused after 112 has been written. The
    // exception must not keep the cache from taking in 112; the count and the list of message ids
    // in the next reads would give that away.
    s->textMessageDao()->insertTextMessages({F::makeTextMessage(112, 3, 20), F::makeTextMessage(113, 77, 20)});
  }, true);
  return steps;
}

QList<Step> bulkDeletes() {
  QList<Step> steps;
  steps << same("range of a room", [](Storage* s) {
    // Deletes go from the dependent rows to those they depend on: the download task, then its
    // attachment, then the messages.
    s->attachmentDownloadTaskDao()->deleteAttachmentDownloadTaskByAttachmentId(502);
    s->attachmentDao()->deleteAttachmentsByRoomId(20);
    // A range of one id. Messages 110, 111 and 112 are in the same room and must stay, so deleting
    // the whole room would be noticed.
    s->textMessageDao()->deleteTextMessagesByRoomIdAndTextMessageIdRange(20, EntityIdRange(106, 106));
  });
  steps << same("messages of an author", [](Storage* s) {
    s->attachmentDao()->deleteAttachmentsByUserId(3);
    // User 3 has written in both rooms by now: 105 sits in room 10 and 111 and 112 in room 20. The
    // delete goes by author, so what is held for more than one room has to change.
    s->textMessageDao()->deleteTextMessagesByUserId(3);
  });
  steps << same("messages of a room", [](Storage* s) {
    s->attachmentDao()->deleteAttachmentsByRoomId(10);
    // After this only message 110 is left, the issue of user 2 in room 20. The reads that follow
    // therefore compare an emptied room with one that still holds a message.
    s->textMessageDao()->deleteTextMessagesByRoomId(10);
  });
  return steps;
}

// The places where the cache answers otherwise on purpose.
QList<Step> differencesOnPurpose() {
  QList<Step> steps;
  // Nobody shares a room with a user without rooms; the table's query answers the user alone.
  steps << differs("mutual-room users of a user without rooms",
                   [](Storage* s) { return s->userToRoomRelationDao()->userIdsByMutualRooms(4); },
                   [](const auto& cached, const auto& stored, const LogCapture&) {
                     // The outcomes are compared with fixed values and not with each other, so a
                     // change on either side is noticed, even one that would make them agree.
                     EXPECT_EQ(cached.answer, FlatSet<qint64>());
                     EXPECT_EQ(stored.answer, FlatSet<qint64>({4}));
                   });
  // The cache checks first and logs; the table's primary key throws.
  steps << differs("duplicate insert",
                   [](Storage* s) { s->textMessageDao()->insertTextMessage(F::makeTextMessage(100, 2, 10, 0, "again")); },
                   [](const auto& cached, const auto& stored, const LogCapture& log) {
                     EXPECT_FALSE(cached.threw);
                     EXPECT_TRUE(stored.threw);
                     EXPECT_TRUE(log.contains(QtCriticalMsg, "TextMessage already exists in database."));
                   });
  // Although one side threw and the other did not, message 100 must read the same on both, with
  // its first text and author.
  steps << same("the duplicate changed nothing",
                [](Storage* s) { return s->textMessageDao()->findTextMessageByTextMessageId(100); });
  // A held discussion chart takes a reply's parent as a top-level message even when no such
  // message is known; the table lists only messages it holds.
  steps << same("chart held", [](Storage* s) { return s->textMessageDao()->discussionChartByRoomId(10); });
  // No message 888 exists, yet both sides accept the reply without an exception.
  steps << same("reply to an unknown parent",
                [](Storage* s) { s->textMessageDao()->insertTextMessage(F::makeTextMessage(107, 1, 10, 888)); });
  steps << differs("chart with a reply whose parent is unknown",
                   [](Storage* s) { return s->textMessageDao()->discussionChartByRoomId(10); },
                   [](const auto& cached, const auto& stored, const LogCapture&) {
                     EXPECT_TRUE(cached.answer.topLevelTextMessageIds().contains(888));
                     EXPECT_FALSE(stored.answer.topLevelTextMessageIds().contains(888));
                     // The difference ends at the list of top-level messages; the replies filed
                     // under their parents must be the same.
                     EXPECT_EQ(cached.answer.topLevelToChildrenMap(), stored.answer.topLevelToChildrenMap());
                   });
  return steps;
}

QList<Step> table() {
  // The order matters, since the later lists change or delete records that the first writes
  // create, and the reads after each list compare the state it leaves.
  QList<Step> steps = firstWrites();
  steps << reads() << reads();  // the second round answers from memory
  steps << secondWrites() << reads();
  steps << refusedBatch() << reads();
  // Up to here the reads may be answered from memory that was updated along with the writes.
  // Clearing makes the cache start again from its file, which shows whether the writes reached it
  // too.
  steps << clearCache() << reads();
  steps << differencesOnPurpose();
  // The chart held since the last rows differs from the table on purpose. It has to be dropped
  // before charts are compared as equal again, or the reads at the end would fail on it.
  steps << clearCache() << same("chart read again", [](Storage* s) { return s->textMessageDao()->discussionChartByRoomId(10); });
  steps << bulkDeletes() << reads();
  return steps;
}

class StorageCacheSameAnswersTest : public StorageCacheFixture {};

TEST_F(StorageCacheSameAnswersTest, CacheAndDatabaseAnswerAlike) {
  // The cache gets a database file in another subfolder than the fixture's storage, so the two
  // sides share no data and each write has to be carried out on both. The cache takes over the
  // storage passed to it.
  std::unique_ptr<StorageCache> cache(
      StorageCache::createImpl(new StorageImpl(m_dir.filePath("cached/" + StorageImpl::databaseFileName()), nullptr),
                               nullptr));
  // The local variable hides the fixture's method of the same name even in its own initializer,
  // hence the explicit this.
  StorageImpl* database = this->database();
  int index = 0;
  for (const Step& step : table()) {
    // The reads are repeated in several rounds under the same names, so the running number is what
    // tells a failing row from its namesakes.
    SCOPED_TRACE(std::to_string(index++) + " " + step.name);
    step.run(cache.get(), database);
    // An ordinary mismatch is reported and the run goes on to the next step. A fatal failure ends
    // it, since the later steps build on the state left by the earlier ones.
    if (::testing::Test::HasFatalFailure())
      return;
  }
}

}  // namespace storage_cache_same_answers_test
