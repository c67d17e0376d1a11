// The table ATTACHMENT: rows and records, writes and their foreign keys, lookups, synchronisation
// maps and the summary checksum.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <functional>
#include <limits>
#include <utility>

#include "MessageTablesTestDatabase.h"
#include "core/prime/DataLayerException.h"
#include "model_types/AttachmentSet.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "support/LogCapture.h"

namespace message_tables_test {
namespace {

// Provides two authors, two rooms and three messages, so that tests can attach to existing rows.
// User 1 writes in both rooms and user 2 only in room 10, which makes selections by author, by
// room and by message give different results.
class AttachmentDaoImplTest : public MessageTablesTest {
 protected:
  void SetUp() override {
    // The base goes first, since the calls below use the database and the DAOs that come from it.
    MessageTablesTest::SetUp();
    for (qint64 userId : {1, 2})
      addUser(userId);
    for (qint64 roomId : {10, 20})
      addRoom(roomId);
    // Messages 100 (user 1) and 101 (user 2) in room 10, 200 (user 1) in room 20.
    m_textMessageDao->insertTextMessage(message(100, 1, 10));
    m_textMessageDao->insertTextMessage(message(101, 2, 10));
    m_textMessageDao->insertTextMessage(message(200, 1, 20));
  }

  // Attachments 1, 2 of message 100; 3 of message 101; 4, 5 of message 200.
  QList<Attachment> insertSample() {
    // The list is in rising id order, so sample.at(n) holds the attachment with id n + 1; the
    // Lookups test relies on that.
    const QList<Attachment> sample = {attachment(1, 100, 10), attachment(2, 100, 10), attachment(3, 101, 10),
                                      attachment(4, 200, 20), attachment(5, 200, 20)};
    for (const Attachment& a : sample)
      m_attachmentDao->insertAttachment(a);
    return sample;
  }

  // Ids 6 and 7 are not in the sample; asking for them reveals a row that a rejected insert left
  // behind. A row with an id outside 1 to 7 goes unseen here, so the test of deletions compares
  // attachmentCount as well.
  FlatSet<qint64> allIds() { return m_attachmentDao->selectAttachmentsByAttachmentIds({1, 2, 3, 4, 5, 6, 7}).attachmentIds(); }
};

TEST_F(AttachmentDaoImplTest, EveryFieldSurvivesTheRoundTrip) {
  // These are values that a careless conversion would change: both limits of 64 bits, a negative
  // number, text beyond Latin-1, a checksum that begins with a zero byte, and a null name with an
  // empty checksum.
  const Attachment cases[] = {
      attachment(1, 100, 10),
      Attachment(2, 100, 10, AttachmentState::Initial, QString(), 0, QByteArray(), AttachmentProperties(), 0, 0),
      Attachment(3, 101, 10, AttachmentState::ChecksumVerificationOnServerSideMismatch,
                 QString::fromUtf8("Überweisung — 报告 'v2'.pdf"), std::numeric_limits<qint64>::max(),
                 QByteArray::fromHex("00ff00ff"), AttachmentProperties(true), -5,
                 std::numeric_limits<qint64>::min()),
      Attachment(4, 200, 20, AttachmentState::UploadFromClientToServerInProgress, "a.png", 1,
                 QCryptographicHash::hash("a", QCryptographicHash::Sha1), AttachmentProperties(false), 1, 2),
  };
  for (const Attachment& a : cases)
    m_attachmentDao->insertAttachment(a);
  // Reading begins after the last write, so each id has to pick its own row among four.
  for (const Attachment& a : cases) {
    SCOPED_TRACE(a.toString().toStdString());
    EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(a.attachmentId()), a);
  }
  // No checksum yet is a zero-length blob, never NULL.
  EXPECT_EQ(queryString("SELECT typeof(FILE_CHECKSUM) FROM ATTACHMENT WHERE ATTACHMENT_ID = 2"), "blob");
  EXPECT_EQ(m_attachmentDao->attachmentCount(), 4);
  // An unknown id gives a null attachment and no exception.
  EXPECT_TRUE(m_attachmentDao->findAttachmentByAttachmentId(9).isNull());
}

TEST_F(AttachmentDaoImplTest, EveryStateNumberIsKeptAndAnUnknownOneReadsAsInitial) {
  const AttachmentState::Value states[] = {
      AttachmentState::Initial,
      AttachmentState::ChecksumCalculationOnClientSideInProgress,
      AttachmentState::ChecksumCalculationOnClientSideFailed,
      AttachmentState::UploadFromClientToServerInProgress,
      AttachmentState::UploadFromClientToServerFailed,
      AttachmentState::ChecksumVerificationOnServerSideInProgress,
      AttachmentState::ChecksumVerificationOnServerSideMismatch,
      AttachmentState::ChecksumVerificationOnServerSideFailed,
      AttachmentState::ReadyForDownloadFromServerToClient,
  };
  qint64 id = 1;
  for (const AttachmentState::Value state : states) {
    const Attachment a(id, 100, 10, state, "f", 1, QByteArray(), AttachmentProperties(), 1, 1);
    m_attachmentDao->insertAttachment(a);
    // Reads the column past the DAO, because a round trip alone would also pass if writing and
    // reading shared the same wrong mapping. Rows already stored keep their meaning only as long
    // as the enumerators keep their values.
    EXPECT_EQ(queryInt64("SELECT ATTACHMENT_STATE FROM ATTACHMENT WHERE ATTACHMENT_ID = ?", {id}), int(state));
    EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(id).attachmentState(), state);
    ++id;
  }
  // Row 1 already held Initial, so the state read below would be the same had this update done
  // nothing. The critical log entry naming 6 is what shows that the number was read and not
  // recognised.
  exec("UPDATE ATTACHMENT SET ATTACHMENT_STATE = 6 WHERE ATTACHMENT_ID = 1");
  LogCapture log;
  EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(1).attachmentState(), AttachmentState::Initial);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "6"));
}

TEST_F(AttachmentDaoImplTest, UpdateRewritesEveryColumnButTheIdAndIgnoresUnknownIds) {
  insertSample();
  // Attachment 3 moves from message 101 in room 10 to message 200 in room 20. Both targets have
  // rows, as the foreign keys demand. Row 2 is compared afterwards to show that the update touched
  // no neighbour.
  const Attachment changed(3, 200, 20, AttachmentState::UploadFromClientToServerFailed, "renamed.txt", 77,
                           QByteArray("digest"), AttachmentProperties(true), 8, 9);
  m_attachmentDao->updateAttachment(changed);
  EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(3), changed);
  EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(2), attachment(2, 100, 10));
  // Message 100 and room 10 exist, so no foreign key stands in the way: an update of a missing row
  // neither creates it nor throws.
  m_attachmentDao->updateAttachment(attachment(42, 100, 10));
  EXPECT_TRUE(m_attachmentDao->findAttachmentByAttachmentId(42).isNull());
  EXPECT_EQ(m_attachmentDao->attachmentCount(), 5);
}

TEST_F(AttachmentDaoImplTest, ConstraintViolationsThrowAndChangeNothing) {
  insertSample();
  // Only attachment 1 gets a task, and this task is what blocks its deletion in the cases below.
  m_uploadTaskDao->insertOrReplaceAttachmentUploadTask(AttachmentUploadTask(1, "/tmp/up", AttachmentUploadTaskState::Active));
  // Each case breaks one rule and keeps the others: attachment 6 with message 999 names an
  // existing room, and with room 99 an existing message. Message 101 is held by attachment 3, and
  // room 20 by attachments 4 and 5 of message 200.
  const struct {
    const char* what;
    // Kept as a function so that the write runs inside EXPECT_THROW and not while the table is
    // built.
    std::function<void()> write;
  } cases[] = {
      {"an id that has a row", [this] { m_attachmentDao->insertAttachment(attachment(1, 101, 10)); }},
      {"a message without a row", [this] { m_attachmentDao->insertAttachment(attachment(6, 999, 10)); }},
      {"a room without a row", [this] { m_attachmentDao->insertAttachment(attachment(6, 100, 99)); }},
      {"an update to a message without a row", [this] { m_attachmentDao->updateAttachment(attachment(2, 999, 10)); }},
      {"deleting an attachment that has a task", [this] { m_attachmentDao->deleteAttachmentByAttachmentId(1); }},
      {"deleting a message that has attachments",
       [this] { m_textMessageDao->deleteTextMessageByTextMessageId(101); }},
      {"deleting a room's messages that have attachments", [this] { m_textMessageDao->deleteTextMessagesByRoomId(20); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(c.write(), DataLayerException);
    // A failed write must leave everything as it was, which also lets the cases share one sample.
    // The ids cover inserts and deletes of attachments, row 2 is the target of the rejected
    // update, and the message count covers the two deletions of messages.
    EXPECT_EQ(allIds(), FlatSet<qint64>({1, 2, 3, 4, 5}));
    EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(2), attachment(2, 100, 10));
    EXPECT_EQ(m_textMessageDao->textMessageCount(), 3);
  }
  // The task first, then the attachment.
  m_uploadTaskDao->deleteAttachmentUploadTaskByAttachmentId(1);
  // The same call threw in the loop; it succeeds now that no task refers to the row.
  m_attachmentDao->deleteAttachmentByAttachmentId(1);
  EXPECT_EQ(allIds(), FlatSet<qint64>({2, 3, 4, 5}));
}

TEST_F(AttachmentDaoImplTest, DeletesRemoveExactlyTheirRows) {
  // The remaining ids follow from the sample: user 1 wrote messages 100 and 200, which hold
  // attachments 1, 2, 4 and 5, so deleting by that author leaves 3. Unknown ids and authors delete
  // nothing and do not throw.
  const struct {
    const char* what;
    std::function<void(AttachmentDao*)> deletion;
    FlatSet<qint64> remaining;
  } cases[] = {
      {"one id", [](AttachmentDao* dao) { dao->deleteAttachmentByAttachmentId(2); }, {1, 3, 4, 5}},
      {"an unknown id", [](AttachmentDao* dao) { dao->deleteAttachmentByAttachmentId(9); }, {1, 2, 3, 4, 5}},
      {"a room", [](AttachmentDao* dao) { dao->deleteAttachmentsByRoomId(10); }, {4, 5}},
      {"a message", [](AttachmentDao* dao) { dao->deleteAttachmentsByTextMessageId(100); }, {3, 4, 5}},
      {"the author of their messages", [](AttachmentDao* dao) { dao->deleteAttachmentsByUserId(1); }, {3}},
      {"an author without messages", [](AttachmentDao* dao) { dao->deleteAttachmentsByUserId(7); }, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Plain SQL clears the table, so the starting point does not depend on the deletions under
    // test. This test adds no upload tasks that could block it.
    exec("DELETE FROM ATTACHMENT");
    insertSample();
    c.deletion(m_attachmentDao.get());
    EXPECT_EQ(allIds(), c.remaining);
    // Catches rows with ids outside the range that allIds asks for.
    EXPECT_EQ(m_attachmentDao->attachmentCount(), c.remaining.size());
  }
}

TEST_F(AttachmentDaoImplTest, Lookups) {
  const QList<Attachment> sample = insertSample();
  const qint64 maxId = std::numeric_limits<qint64>::max();
  const qint64 minId = std::numeric_limits<qint64>::min();
  // Both ends of qint64 have to work as ids. The two rows belong to message 101, so they join 3 in
  // the results for user 2 and stay out of those for messages 100 and 200.
  m_attachmentDao->insertAttachment(attachment(maxId, 101, 10, 1));
  m_attachmentDao->insertAttachment(attachment(minId, 101, 10, 1));
  // The queries run while this table is built, so they all see the same seven rows, and the loop
  // only compares.
  const struct {
    const char* what;
    FlatSet<qint64> ids;
    // An empty request selects nothing rather than everything, and unknown ids are left out
    // without an error.
    FlatSet<qint64> expected;
  } cases[] = {
      {"by message", m_attachmentDao->selectAttachmentsByTextMessageId(100).attachmentIds(), {1, 2}},
      {"by message without attachments", m_attachmentDao->selectAttachmentsByTextMessageId(999).attachmentIds(), {}},
      {"by messages, one without attachments",
       m_attachmentDao->selectAttachmentsByTextMessageIds({100, 200, 999}).attachmentIds(), {1, 2, 4, 5}},
      {"by messages, all without attachments", m_attachmentDao->selectAttachmentsByTextMessageIds({99, 999}).attachmentIds(),
       {}},
      {"by no messages", m_attachmentDao->selectAttachmentsByTextMessageIds({}).attachmentIds(), {}},
      {"by ids, some unknown", m_attachmentDao->selectAttachmentsByAttachmentIds({2, 4, 6, 8}).attachmentIds(), {2, 4}},
      {"by no ids", m_attachmentDao->selectAttachmentsByAttachmentIds({}).attachmentIds(), {}},
      {"by the extreme ids", m_attachmentDao->selectAttachmentsByAttachmentIds({minId, 3, maxId}).attachmentIds(),
       {minId, 3, maxId}},
      {"by the author of their messages", m_attachmentDao->attachmentIdsByUserId(1), {1, 2, 4, 5}},
      {"by another author", m_attachmentDao->attachmentIdsByUserId(2), {minId, 3, maxId}},
      {"by an author without messages", m_attachmentDao->attachmentIdsByUserId(7), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.ids, c.expected);
  }
  // From here on whole records are compared and not just ids. mid(3, 2) takes positions 3 and 4,
  // which are attachments 4 and 5.
  const AttachmentSet ofMessage = m_attachmentDao->selectAttachmentsByTextMessageId(200);
  EXPECT_EQ(ofMessage.attachments(), sample.mid(3, 2));
  // Records come back by rising attachment id and not in the order of the request: {200, 100}
  // gives 1, 2, 4, 5, and {5, 1} below gives 1, 5.
  EXPECT_EQ(m_attachmentDao->selectAttachmentsByTextMessageIds({200, 100}).attachments(),
            (QList<Attachment>{sample.at(0), sample.at(1), sample.at(3), sample.at(4)}));
  EXPECT_EQ(m_attachmentDao->selectAttachmentsByAttachmentIds({5, 1}).attachments(),
            (QList<Attachment>{sample.at(0), sample.at(4)}));
}

TEST_F(AttachmentDaoImplTest, AuthorQueriesFindNothingOnceTheMessagesAreGone) {
  insertSample();
  // Attachment 3 has to go first: while it refers to message 101, deleting that message throws.
  m_attachmentDao->deleteAttachmentsByTextMessageId(101);
  m_textMessageDao->deleteTextMessagesByUserId(2);
  EXPECT_TRUE(m_attachmentDao->attachmentIdsByUserId(2).isEmpty());
  // The author of an attachment is found through its message, so with the messages of user 2 gone
  // this removes nothing. Code that deletes a user's data therefore has to delete the attachments
  // before the messages.
  m_attachmentDao->deleteAttachmentsByUserId(2);
  EXPECT_EQ(allIds(), FlatSet<qint64>({1, 2, 4, 5}));
}

TEST_F(AttachmentDaoImplTest, IdToLastModifiedMaps) {
  insertSample();
  // The sample's times come to 2000 * id + 3, so id 3 has 6003 and id 5 has 10003. A range is
  // applied within the room and includes both ends, so (5, 5) finds one entry; the null range
  // finds none instead of the whole room.
  const struct {
    const char* what;
    // attachmentIdToLastModifiedMapAfter takes a room, an id that is itself left out, and the
    // largest number of entries. (10, 1, 1) skips 1 and stops after 2. (20, 2, 5) starts after an
    // id of room 10 and still finds 4 and 5, since the id is only compared as a number. A limit of
    // -1 means no limit. Passing the last id of one share as the next start walks through a room
    // without gaps or repeats.
    EntityIdToLastModifiedMap map;
    EntityIdToLastModifiedMap expected;
  } cases[] = {
      {"a room", m_attachmentDao->attachmentIdToLastModifiedMap(10), {{1, 2003}, {2, 4003}, {3, 6003}}},
      {"another room", m_attachmentDao->attachmentIdToLastModifiedMap(20), {{4, 8003}, {5, 10003}}},
      {"a range includes both ends", m_attachmentDao->attachmentIdToLastModifiedMap(10, EntityIdRange(2, 3)),
       {{2, 4003}, {3, 6003}}},
      {"a range of one id", m_attachmentDao->attachmentIdToLastModifiedMap(20, EntityIdRange(5, 5)), {{5, 10003}}},
      {"the null range", m_attachmentDao->attachmentIdToLastModifiedMap(10, EntityIdRange()), {}},
      {"a room without attachments", m_attachmentDao->attachmentIdToLastModifiedMap(30), {}},
      {"a share from the first id", m_attachmentDao->attachmentIdToLastModifiedMapAfter(10, -1, 2),
       {{1, 2003}, {2, 4003}}},
      {"a share after an id", m_attachmentDao->attachmentIdToLastModifiedMapAfter(10, 1, 1), {{2, 4003}}},
      {"a share after an id of another room", m_attachmentDao->attachmentIdToLastModifiedMapAfter(20, 2, 5),
       {{4, 8003}, {5, 10003}}},
      {"the rest without a limit", m_attachmentDao->attachmentIdToLastModifiedMapAfter(10, 1, -1),
       {{2, 4003}, {3, 6003}}},
      {"a share after the last id", m_attachmentDao->attachmentIdToLastModifiedMapAfter(10, 3, 5), {}},
      {"a share of a room without attachments", m_attachmentDao->attachmentIdToLastModifiedMapAfter(30, -1, 5), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.map, c.expected) << c.map.toString().toStdString();
  }
}

TEST_F(AttachmentDaoImplTest, SummaryChecksumIsTheTextMessageProcedureOverAttachments) {
  // Room 10 has messages but no attachments yet. The result is then the hash of no input and not
  // an empty byte array.
  EXPECT_EQ(m_attachmentDao->attachmentSummaryChecksum(10, 100),
            QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1));
  // 230 attachments in room 10 with times that do not rise with the ids, and text messages of room
  // 30 with the same ids and times: both checksums must agree.
  addRoom(30);
  // Holds the same pairs for referenceChecksum, which is given this list and no DAO.
  QList<std::pair<qint64, qint64>> entries;
  for (qint64 id = 1001; id <= 1230; ++id) {
    // The remainder makes the times jump: id 1001 gets 1700000003729 and id 1002 the earlier
    // 1700000003458. Ordering by id and ordering by time thus give different sequences, and a
    // mix-up of the two can show in the checksum.
    const qint64 lastModified = 1700000000000 + (id * 104729) % 5000;
    m_attachmentDao->insertAttachment(attachment(id, 100, 10, lastModified));
    m_textMessageDao->insertTextMessage(message(id, 1, 30, 0, 1, lastModified));
    entries.append({id, lastModified});
  }
  // For 230 entries, 100 means pages of 100, 100 and 30, and 33 leaves a last page of 32. 1 and
  // 230 are the extremes of one entry per page and one exactly full page. With 0 and -1 the
  // calculation still has to end and agree with the reference.
  for (const int pageSize : {100, 1, 33, 230, 0, -1}) {
    SCOPED_TRACE(pageSize);
    const QByteArray checksum = m_attachmentDao->attachmentSummaryChecksum(10, pageSize);
    // The reference is needed besides the comparison of the two DAOs, which would also pass if
    // both made the same mistake.
    EXPECT_EQ(checksum.toHex(), referenceChecksum(entries, pageSize).toHex());
    EXPECT_EQ(checksum, m_textMessageDao->textMessageSummaryChecksum(30, pageSize));
  }
  Attachment changed = m_attachmentDao->findAttachmentByAttachmentId(1150);
  // One millisecond on one of 230 entries must be enough to change the checksum.
  changed.setLastModifiedUtcMillis(changed.lastModifiedUtcMillis() + 1);
  const QByteArray before = m_attachmentDao->attachmentSummaryChecksum(10, 100);
  m_attachmentDao->updateAttachment(changed);
  EXPECT_NE(m_attachmentDao->attachmentSummaryChecksum(10, 100), before);
}

TEST_F(AttachmentDaoImplTest, WritesJoinTheBatchAndTheTableSurvivesAReopen) {
  // The writes of SetUp can leave a transaction open until their batch is committed. Without this
  // wait, isInTransaction below could be true because of them and would say nothing about the two
  // reads.
  ASSERT_TRUE(waitForCommit());
  m_attachmentDao->attachmentSummaryChecksum(10, 100);
  m_attachmentDao->selectAttachmentsByAttachmentIds({1});
  EXPECT_FALSE(m_database->isInTransaction());
  m_attachmentDao->insertAttachment(attachment(1, 100, 10));
  EXPECT_TRUE(m_database->isInTransaction());
  // The insert may still be uncommitted at this point, so the row is found afterwards only if
  // closing the database also commits the pending batch.
  reopen();
  EXPECT_EQ(m_attachmentDao->findAttachmentByAttachmentId(1), attachment(1, 100, 10));
  // The indexes are looked up by name after the reopen, so renaming one in the schema means
  // changing it here too.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                       "('IDX_ATTACHMENT_TEXT_MESSAGE_ID', 'IDX_ATTACHMENT_ROOM_ID')"),
            2);
}

}  // namespace
}  // namespace message_tables_test
