/*
 * Gives cache tests a real database to compare with and a way to see how often it is asked. The
 * fixture opens a database in a temporary directory, puts a storage cache over it and seeds both
 * through that cache. A test wraps a data-access object of the database in its counting
 * counterpart, builds the cache under test on the wrapper, and then compares the cache's answers
 * with those of the bare object, which are not counted. The builders derive their values from the
 * ids, so a record can be built again with the same values wherever a test expects it.
 */
#pragma once
// The message, attachment and transfer task caches over a real database file: a storage cache (for
// the memberships, rooms and users that the message caches consult) around a database storage with
// a few users, rooms and memberships, data-access objects that count the calls reaching the
// database, record builders, and a way to make the database's reads fail for a while.
#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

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
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/AttachmentDao.h"
#include "storage/AttachmentDownloadTaskDao.h"
#include "storage/AttachmentUploadTaskDao.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"

namespace message_cache_test {

// Forwards every call to the database's data-access object and counts the calls by operation name
// (both forms of an overloaded operation share one count).
class CallCounter {
 public:
  // Gives 0 for an operation not called since the last reset, and equally for a name that no
  // method has, so the name must be spelled exactly as the method's: an expectation of 0 cannot
  // reveal a misspelling.
  int calls(const char* operation) const { return m_calls.value(QByteArray(operation)); }
  int totalCalls() const {
    int total = 0;
    for (const int calls : m_calls)
      total += calls;
    return total;
  }
  // Clears the call counts only; the shareRows totals of the derived classes run on.
  void resetCalls() { m_calls.clear(); }

 protected:
  // A name seen for the first time enters the hash with 0 and is then raised to 1.
  void count(const char* operation) { ++m_calls[QByteArray(operation)]; }

 private:
  // Keyed by the text of the name and not by its address, so a literal in a test matches the
  // __func__ of the method.
  QHash<QByteArray, int> m_calls;
};

// Stands between a text message cache and the database. Arguments, results and exceptions pass
// through unchanged, so the cache behaves as it would on the bare object. An operation added to
// TextMessageDao needs a forwarding method here that counts itself, or its calls stay out of the
// totals.
class CountingTextMessageDao : public TextMessageDao, public CallCounter {
 public:
  // The wrapped object is not owned and must live as long as calls come in.
  explicit CountingTextMessageDao(TextMessageDao* dao) : m_dao(dao) {}

  // The comma operator runs count() first and returns the value of the forwarded call. A call that
  // throws is therefore counted too, which lets a test see that a failed read did reach the
  // database. The other methods follow the same order.
  qint64 nextTextMessageId() override { return count(__func__), m_dao->nextTextMessageId(); }
  void insertTextMessage(const TextMessage& m) override { count(__func__), m_dao->insertTextMessage(m); }
  void updateTextMessage(const TextMessage& m) override { count(__func__), m_dao->updateTextMessage(m); }
  void deleteTextMessageByTextMessageId(qint64 id) override {
    count(__func__), m_dao->deleteTextMessageByTextMessageId(id);
  }
  void deleteTextMessagesByUserId(qint64 id) override { count(__func__), m_dao->deleteTextMessagesByUserId(id); }
  void deleteTextMessagesByRoomId(qint64 id) override { count(__func__), m_dao->deleteTextMessagesByRoomId(id); }
  void deleteTextMessagesByRoomIdAndTextMessageIdRange(qint64 roomId, const EntityIdRange& range) override {
    count(__func__), m_dao->deleteTextMessagesByRoomIdAndTextMessageIdRange(roomId, range);
  }
  TextMessage findTextMessageByTextMessageId(qint64 id) override {
    return count(__func__), m_dao->findTextMessageByTextMessageId(id);
  }
  TextMessage lastTextMessageByUserIdAndRoomId(qint64 userId, qint64 roomId) override {
    return count(__func__), m_dao->lastTextMessageByUserIdAndRoomId(userId, roomId);
  }
  TextMessage lastTopLevelTextMessageInRoom(qint64 roomId) override {
    return count(__func__), m_dao->lastTopLevelTextMessageInRoom(roomId);
  }
  TextMessageSet selectTextMessagesByRoomIdsAndTextMessageType(const FlatSet<qint64>& roomIds,
                                                               const TextMessageType& type) override {
    return count(__func__), m_dao->selectTextMessagesByRoomIdsAndTextMessageType(roomIds, type);
  }
  IssueChart issueChart(const IssueFilter& filter) override { return count(__func__), m_dao->issueChart(filter); }
  FlatSet<qint64> selectAllTextMessageIds() override { return count(__func__), m_dao->selectAllTextMessageIds(); }
  FlatSet<qint64> selectTextMessageIdsByUserId(qint64 userId) override {
    return count(__func__), m_dao->selectTextMessageIdsByUserId(userId);
  }
  FlatSet<qint64> selectTextMessageIdsByUserIdAndRoomId(qint64 userId, qint64 roomId) override {
    return count(__func__), m_dao->selectTextMessageIdsByUserIdAndRoomId(userId, roomId);
  }
  TextMessageSet selectTextMessagesByTextMessageIds(const FlatSet<qint64>& ids) override {
    return count(__func__), m_dao->selectTextMessagesByTextMessageIds(ids);
  }
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) override {
    return count(__func__), m_dao->textMessageIdToLastModifiedMap(roomId, range);
  }
  // Shares its count with the form above, since __func__ holds the bare name without parameters; a
  // test cannot tell from the count which of the two was called.
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMap(qint64 roomId) override {
    return count(__func__), m_dao->textMessageIdToLastModifiedMap(roomId);
  }
  // Also counts the rows, as a turn of the window pays for them.
  EntityIdToLastModifiedMap textMessageIdToLastModifiedMapAfter(qint64 roomId, qint64 afterId, int limit) override {
    count(__func__);
    EntityIdToLastModifiedMap share = m_dao->textMessageIdToLastModifiedMapAfter(roomId, afterId, limit);
    // Added after the read, so a call that throws raises the call count but not the rows. Two
    // calls that return 50 and 20 rows leave 2 calls and 70 rows.
    shareRows += share.size();
    return share;
  }
  // A running total over all rooms and calls. Nothing here sets it back, so a test that wants the
  // rows of one step sets it to 0 itself or takes the difference.
  qint64 shareRows = 0;
  QByteArray textMessageSummaryChecksum(qint64 roomId, int perPage) override {
    return count(__func__), m_dao->textMessageSummaryChecksum(roomId, perPage);
  }
  EntityPageList paginateTextMessagesByRoomId(qint64 roomId, int perPage) override {
    return count(__func__), m_dao->paginateTextMessagesByRoomId(roomId, perPage);
  }
  TextMessageSet selectLatestTextMessagesInRoom(qint64 roomId, qint64 afterId, int limit) override {
    return count(__func__), m_dao->selectLatestTextMessagesInRoom(roomId, afterId, limit);
  }
  TextMessageSet selectPreviousTextMessagesInRoom(qint64 roomId, qint64 parentId, qint64 beforeId,
                                                  int limit) override {
    return count(__func__), m_dao->selectPreviousTextMessagesInRoom(roomId, parentId, beforeId, limit);
  }
  TextMessageSet selectNextTextMessagesInRoom(qint64 roomId, qint64 parentId, qint64 afterId, int limit) override {
    return count(__func__), m_dao->selectNextTextMessagesInRoom(roomId, parentId, afterId, limit);
  }
  UnreadTextMessagesSummary unreadTextMessagesSummaryByUserId(qint64 userId) override {
    return count(__func__), m_dao->unreadTextMessagesSummaryByUserId(userId);
  }
  // Counted when the read is asked for, on the calling thread; the count does not tell whether the
  // future has finished.
  QFuture<UnreadTextMessagesSummary> readUnreadTextMessagesSummaryAside(qint64 userId) override {
    return count(__func__), m_dao->readUnreadTextMessagesSummaryAside(userId);
  }
  void setTextMessageReadTimestampsByTextMessageIds(const FlatSet<qint64>& ids, qint64 userId,
                                                    qint64 readUtcMillis) override {
    count(__func__), m_dao->setTextMessageReadTimestampsByTextMessageIds(ids, userId, readUtcMillis);
  }
  // The ids returned by the database are handed on as they are, so the cache under test learns
  // from them which messages the write touched.
  FlatSet<qint64> setReadTimestampsForUnreadTextMessagesInRoom(qint64 roomId, qint64 userId,
                                                               qint64 readUtcMillis) override {
    return count(__func__), m_dao->setReadTimestampsForUnreadTextMessagesInRoom(roomId, userId, readUtcMillis);
  }
  FlatSet<qint64> selectUserIdsWhoCreatedTextMessagesInRoom(qint64 roomId) override {
    return count(__func__), m_dao->selectUserIdsWhoCreatedTextMessagesInRoom(roomId);
  }
  DiscussionChart discussionChartByRoomId(qint64 roomId) override {
    return count(__func__), m_dao->discussionChartByRoomId(roomId);
  }
  qint64 textMessageCount() override { return count(__func__), m_dao->textMessageCount(); }
  EntityIdRange topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(qint64 roomId, const TimeRange& range) override {
    return count(__func__), m_dao->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(roomId, range);
  }

 private:
  TextMessageDao* m_dao;
};

// Does for attachments what the class above does for text messages, with counts of its own: a test
// that uses both wrappers resets and reads each one separately.
class CountingAttachmentDao : public AttachmentDao, public CallCounter {
 public:
  explicit CountingAttachmentDao(AttachmentDao* dao) : m_dao(dao) {}

  qint64 nextAttachmentId() override { return count(__func__), m_dao->nextAttachmentId(); }
  void insertAttachment(const Attachment& a) override { count(__func__), m_dao->insertAttachment(a); }
  void updateAttachment(const Attachment& a) override { count(__func__), m_dao->updateAttachment(a); }
  void deleteAttachmentByAttachmentId(qint64 id) override { count(__func__), m_dao->deleteAttachmentByAttachmentId(id); }
  void deleteAttachmentsByRoomId(qint64 id) override { count(__func__), m_dao->deleteAttachmentsByRoomId(id); }
  Attachment findAttachmentByAttachmentId(qint64 id) override {
    return count(__func__), m_dao->findAttachmentByAttachmentId(id);
  }
  AttachmentSet selectAttachmentsByTextMessageId(qint64 id) override {
    return count(__func__), m_dao->selectAttachmentsByTextMessageId(id);
  }
  AttachmentSet selectAttachmentsByTextMessageIds(const FlatSet<qint64>& ids) override {
    return count(__func__), m_dao->selectAttachmentsByTextMessageIds(ids);
  }
  AttachmentSet selectAttachmentsByAttachmentIds(const FlatSet<qint64>& ids) override {
    return count(__func__), m_dao->selectAttachmentsByAttachmentIds(ids);
  }
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId) override {
    return count(__func__), m_dao->attachmentIdToLastModifiedMap(roomId);
  }
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMap(qint64 roomId, const EntityIdRange& range) override {
    return count(__func__), m_dao->attachmentIdToLastModifiedMap(roomId, range);
  }
  // Also counts the rows, as a turn of the window pays for them.
  EntityIdToLastModifiedMap attachmentIdToLastModifiedMapAfter(qint64 roomId, qint64 afterId, int limit) override {
    count(__func__);
    EntityIdToLastModifiedMap share = m_dao->attachmentIdToLastModifiedMapAfter(roomId, afterId, limit);
    // Rows are added up here as for text messages, only once the read has succeeded.
    shareRows += share.size();
    return share;
  }
  // Not touched by resetCalls(), so it keeps growing across the steps of a test.
  qint64 shareRows = 0;
  FlatSet<qint64> attachmentIdsByUserId(qint64 userId) override {
    return count(__func__), m_dao->attachmentIdsByUserId(userId);
  }
  void deleteAttachmentsByTextMessageId(qint64 id) override {
    count(__func__), m_dao->deleteAttachmentsByTextMessageId(id);
  }
  void deleteAttachmentsByUserId(qint64 id) override { count(__func__), m_dao->deleteAttachmentsByUserId(id); }
  QByteArray attachmentSummaryChecksum(qint64 roomId, int perPage) override {
    return count(__func__), m_dao->attachmentSummaryChecksum(roomId, perPage);
  }
  EntityPageList paginateAttachmentsByRoomId(qint64 roomId, int perPage) override {
    return count(__func__), m_dao->paginateAttachmentsByRoomId(roomId, perPage);
  }
  qint64 attachmentCount() override { return count(__func__), m_dao->attachmentCount(); }

 private:
  AttachmentDao* m_dao;
};

// Counts the calls for upload tasks. Inserting and replacing are one operation here, so the count
// does not tell a new task from a changed one.
class CountingAttachmentUploadTaskDao : public AttachmentUploadTaskDao, public CallCounter {
 public:
  explicit CountingAttachmentUploadTaskDao(AttachmentUploadTaskDao* dao) : m_dao(dao) {}

  void insertOrReplaceAttachmentUploadTask(const AttachmentUploadTask& task) override {
    count(__func__), m_dao->insertOrReplaceAttachmentUploadTask(task);
  }
  void deleteAttachmentUploadTaskByAttachmentId(qint64 id) override {
    count(__func__), m_dao->deleteAttachmentUploadTaskByAttachmentId(id);
  }
  AttachmentUploadTask findAttachmentUploadTaskByAttachmentId(qint64 id) override {
    return count(__func__), m_dao->findAttachmentUploadTaskByAttachmentId(id);
  }
  // One call counts once, however many tasks the list holds.
  QList<AttachmentUploadTask> selectAllAttachmentUploadTasks() override {
    return count(__func__), m_dao->selectAllAttachmentUploadTasks();
  }

 private:
  AttachmentUploadTaskDao* m_dao;
};

// The same for download tasks; its counts are separate from those of the upload tasks although the
// operations mirror each other.
class CountingAttachmentDownloadTaskDao : public AttachmentDownloadTaskDao, public CallCounter {
 public:
  explicit CountingAttachmentDownloadTaskDao(AttachmentDownloadTaskDao* dao) : m_dao(dao) {}

  void insertOrReplaceAttachmentDownloadTask(const AttachmentDownloadTask& task) override {
    count(__func__), m_dao->insertOrReplaceAttachmentDownloadTask(task);
  }
  void deleteAttachmentDownloadTaskByAttachmentId(qint64 id) override {
    count(__func__), m_dao->deleteAttachmentDownloadTaskByAttachmentId(id);
  }
  AttachmentDownloadTask findAttachmentDownloadTaskByAttachmentId(qint64 id) override {
    return count(__func__), m_dao->findAttachmentDownloadTaskByAttachmentId(id);
  }
  QList<AttachmentDownloadTask> selectAllAttachmentDownloadTasks() override {
    return count(__func__), m_dao->selectAllAttachmentDownloadTasks();
  }

 private:
  AttachmentDownloadTaskDao* m_dao;
};

// Renames a table of the database away while it lives, so that every statement on it fails as a
// broken database would, and back when it goes.
class TableAway {
 public:
  // The table name is joined into the statement as it stands, so it has to be a plain table name:
  // TEXT_MESSAGE becomes TEXT_MESSAGE_AWAY. The rows stay in the renamed table, so the same data
  // is there again afterwards.
  TableAway(StorageImpl* database, const QString& table) : m_database(database), m_table(table) {
    m_database->database()->exec("ALTER TABLE " + m_table + " RENAME TO " + m_table + "_AWAY");
  }
  // Needs the database to be still open, so the object must go before the fixture's TearDown. Keep
  // it in an inner block when the test goes on to use the table.
  ~TableAway() { m_database->database()->exec("ALTER TABLE " + m_table + "_AWAY RENAME TO " + m_table); }
  // A copy would rename the table back a second time when it goes, by which time the _AWAY name no
  // longer exists.
  TableAway(const TableAway&) = delete;
  TableAway& operator=(const TableAway&) = delete;

 private:
  StorageImpl* m_database;
  QString m_table;
};

// Users 1 alice, 2 bob, 3 carol, 4 dave; rooms 10, 11, 12; alice in 10 and 11, bob in 10, carol in
// 11, dave in none.
inline constexpr qint64 kAlice = 1;
inline constexpr qint64 kBob = 2;
inline constexpr qint64 kCarol = 3;
inline constexpr qint64 kDave = 4;

// The last two values are offsets from the id and not clock readings, so bob (2) gets 1002 and
// 2002 in every run.
inline User makeUser(qint64 userId, const QString& userName) {
  return User(userId, userName, QString(), UserStatus::Active, false, UserProperties(), 1000 + userId, 2000 + userId);
}

// Room 10 is named "Room 10" and gets 3010 and 4010, so no two rooms share a name or these values.
inline Room makeRoom(qint64 roomId) {
  return Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(roomId), RoomProperties(), 3000 + roomId,
              4000 + roomId);
}

inline UserToRoomRelation makeMembership(qint64 userId, qint64 roomId) {
  return UserToRoomRelation(userId, roomId, UserToRoomRelationProperties());
}

// Takes the Storage interface, so the fixture can seed through its storage cache. Users and rooms
// are written before the memberships that refer to them.
inline void seedUsersRoomsAndMemberships(Storage* storage) {
  const QList<std::pair<qint64, QString>> users = {
      {kAlice, "alice"}, {kBob, "bob"}, {kCarol, "carol"}, {kDave, "dave"}};
  for (const auto& [userId, userName] : users)
    storage->userDao()->insertOrReplaceUser(makeUser(userId, userName));
  for (const qint64 roomId : {10, 11, 12})
    storage->roomDao()->insertOrReplaceRoom(makeRoom(roomId));
  // Dave and room 12 appear in no pair, which leaves tests a user without rooms and a room without
  // members.
  const QList<std::pair<qint64, qint64>> memberships = {{kAlice, 10}, {kAlice, 11}, {kBob, 10}, {kCarol, 11}};
  for (const auto& [userId, roomId] : memberships)
    storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(userId, roomId));
}

// Builds a top-level message unless a parent id is given, as 0 stands for no parent. Message 4
// reads "message 4", was created at 5004 and last modified at 6004, so a higher id also means
// later times. A test that needs equal or reversed times has to build its message itself.
inline TextMessage makeTextMessage(qint64 textMessageId, qint64 userId, qint64 roomId, qint64 parentTextMessageId = 0,
                                   const QList<qint64>& readerIds = {},
                                   TextMessageType type = TextMessageType::Regular) {
  TextMessageProperties properties;
  // Each reader gets the same read time, 7004 for message 4, which lies after the message's own
  // times.
  for (const qint64 readerId : readerIds)
    properties.mutableTextMessageReadTimestamps().insert(readerId, 7000 + textMessageId);
  return TextMessage(textMessageId, userId, roomId, parentTextMessageId, type, TextMarkupType::TextPlain,
                     QStringLiteral("message %1").arg(textMessageId), properties, 5000 + textMessageId,
                     6000 + textMessageId);
}

// An issue made here is top-level and has no read marks. Building it again with another status
// keeps both times: issue 1 is last modified at 6001 whether it is to do or done, so a test that
// depends on a newer time must set one.
inline TextMessage makeIssue(qint64 textMessageId, qint64 userId, qint64 roomId, IssueStatus status,
                             const FlatSet<qint64>& assignees = {}) {
  TextMessage issue = makeTextMessage(textMessageId, userId, roomId, 0, {}, TextMessageType::Issue);
  issue.mutableProperties().setIssueStatus(status);
  issue.mutableProperties().setIssueAssignees(assignees);
  return issue;
}

// A last modified time of 0 means the default of 9000 plus the id, so a real 0 cannot be asked
// for. Attachment 3 is "file-3.txt" with 300, 8003 and 9003 as its numbers, and its flag is false
// because the id is odd.
inline Attachment makeAttachment(qint64 attachmentId, qint64 textMessageId, qint64 roomId,
                                 qint64 lastModifiedUtcMillis = 0) {
  // The 20 bytes all repeat the low byte of the id, so they differ between small ids but repeat
  // for ids 256 apart.
  return Attachment(attachmentId, textMessageId, roomId, AttachmentState::ReadyForDownloadFromServerToClient,
                    QStringLiteral("file-%1.txt").arg(attachmentId), 100 * attachmentId,
                    QByteArray(20, char(attachmentId)), AttachmentProperties(attachmentId % 2 == 0),
                    8000 + attachmentId, lastModifiedUtcMillis ? lastModifiedUtcMillis : 9000 + attachmentId);
}

// Calls a preparation of a room's checksum until it reports the checksum ready, ten calls at the
// most, and lists the rows each call read.
inline QList<qint64> rowsPerPreparation(const std::function<bool(qint64* rowsRead)>& prepare) {
  // The length of the list is the number of calls made: a preparation that is ready at its third
  // call gives three entries. Ten entries can mean ready at the tenth call or not ready at all, so
  // a test that cares must check that apart.
  QList<qint64> rowsPerCall;
  for (int call = 0; call < 10; ++call) {
    // Starts at 0 for each call, so a preparation that leaves it alone is listed with 0 rows and
    // not with those of the call before.
    qint64 rows = 0;
    const bool ready = prepare(&rows);
    // Appended before the check, so the rows of the call that reports ready are listed too.
    rowsPerCall.append(rows);
    if (ready)
      break;
  }
  return rowsPerCall;
}

// A storage cache around a database storage on a file of its own, with users, rooms and
// memberships. The caches under test are built on the database's data-access objects (through the
// counting ones) and consult the storage cache for memberships, rooms and users.
class MessageCacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // Each test has its own temporary directory, so no rows carry over from one test to the next.
    m_database = new StorageImpl(m_dir.filePath("profile/" + StorageImpl::databaseFileName()), nullptr);
    m_storageCache.reset(StorageCache::createImpl(m_database, nullptr));
    // Seeded through the storage cache, since a write straight to the database would pass it by.
    seedUsersRoomsAndMemberships(m_storageCache.get());
  }

  // Destroys the database along with the storage cache, which leaves m_database and the pointers
  // taken from it dangling. A derived fixture must therefore destroy its cache under test first
  // and call this last.
  void TearDown() override { m_storageCache.reset(); }

  // The database behind every cache: writes here pass the caches under test by.
  TextMessageDao* databaseTextMessages() const { return m_database->textMessageDao(); }
  // Calls made here do not go through a counting wrapper, so they suit expected values and rows
  // set up in advance.
  AttachmentDao* databaseAttachments() const { return m_database->attachmentDao(); }

  // Declared first and so destroyed last: the directory is removed only after the storage cache
  // and its database are gone, even if TearDown did not run.
  QTemporaryDir m_dir;
  StorageImpl* m_database = nullptr;  // owned by the storage cache
  std::unique_ptr<StorageCache> m_storageCache;
};

}  // namespace message_cache_test
