/*
 * Builds the message, attachment and task DAOs on a temporary database file, without the full
 * storage around them. open() creates the connection, the services and then the DAOs, and close()
 * deletes them in reverse, which commits the batch before the connection ends. Plain SQL helpers
 * add the parent rows and check the tables independently of the DAOs. The record builders derive
 * their values from the id, so a test can build the same record again and compare it. The free
 * function at the end computes a checksum to compare results with.
 */
#pragma once
// A profile database file with the message and attachment tables, opened with the access layer and
// the data-access services as the database storage does it, plus the few users, rooms and
// memberships that the foreign keys of the message tables need.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>
#include <utility>

#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/AttachmentDaoImpl.h"
#include "storage/impl/AttachmentDownloadTaskDaoImpl.h"
#include "storage/impl/AttachmentUploadTaskDaoImpl.h"
#include "storage/impl/DaoImplNeeds.h"
#include "storage/impl/EntityIdCounterDaoImpl.h"
#include "storage/impl/PreparedStatementPool.h"
#include "storage/impl/TextMessageDaoImpl.h"

namespace message_tables_test {

class MessageTablesTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it first, because the DAOs exist only after
  // open().
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("database_v9.db");
    open();
  }

  void TearDown() override { close(); }

  // Closing commits the open batch, as the database storage does at its end.
  void reopen() {
    close();
    open();
  }

  void open() {
    m_database = std::make_unique<SQLiteDatabase>(m_path);
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
    // at every open, before any batch can begin.
    m_database->exec("PRAGMA foreign_keys = ON");
    // The journal mode cannot change to WAL inside a transaction either, so this also comes before
    // the first write.
    m_database->exec("PRAGMA journal_mode = WAL");
    m_pool = std::make_unique<storage_impl::PreparedStatementPool>(m_database.get());
    m_counter = std::make_unique<storage_impl::EntityIdCounterDaoImpl>(m_pool.get());
    m_needs = std::make_unique<storage_impl::DaoImplNeeds>(m_pool.get(), m_counter.get());
    // The tables of users, rooms and memberships, as their own data-access objects create them.
    m_needs->execSqlQuery(
        "CREATE TABLE IF NOT EXISTS USER (USER_ID INTEGER PRIMARY KEY, USER_NAME TEXT UNIQUE NOT NULL, "
        "PASSWORD_HASH TEXT NOT NULL, ACCOUNT_STATUS INTEGER NOT NULL, IS_ADMIN INTEGER NOT NULL, PROPERTIES BLOB, "
        "CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)");
    // IF NOT EXISTS lets reopen() run the same statements on a file that already has the tables.
    m_needs->execSqlQuery(
        "CREATE TABLE IF NOT EXISTS ROOM (ROOM_ID INTEGER PRIMARY KEY, ROOM_TYPE INTEGER NOT NULL, ROOM_NAME TEXT, "
        "PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)");
    m_needs->execSqlQuery(
        "CREATE TABLE IF NOT EXISTS USER_TO_ROOM_RELATION (USER_ID INTEGER NOT NULL, ROOM_ID INTEGER NOT NULL, "
        "PROPERTIES BLOB, PRIMARY KEY (USER_ID, ROOM_ID), FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID), "
        "FOREIGN KEY (ROOM_ID) REFERENCES ROOM (ROOM_ID))");
    // The tables of messages, attachments and tasks are not created above; these objects create
    // their own when they are built. They go from the table referred to towards the ones that
    // refer to it.
    m_textMessageDao = std::make_unique<storage_impl::TextMessageDaoImpl>(m_needs.get());
    m_attachmentDao = std::make_unique<storage_impl::AttachmentDaoImpl>(m_needs.get());
    m_uploadTaskDao = std::make_unique<storage_impl::AttachmentUploadTaskDaoImpl>(m_needs.get());
    m_downloadTaskDao = std::make_unique<storage_impl::AttachmentDownloadTaskDaoImpl>(m_needs.get());
  }

  // Each object may still use the ones created before it, so the DAOs go first, then the services,
  // and the database last.
  void close() {
    m_downloadTaskDao.reset();
    m_uploadTaskDao.reset();
    m_attachmentDao.reset();
    m_textMessageDao.reset();
    m_needs.reset();
    m_counter.reset();
    m_pool.reset();
    m_database.reset();
  }

  // Binds the values to the question marks in order. The statement does not come from the pool and
  // so opens no batch: it joins one that is already open, or else commits on its own.
  void exec(const QString& sql, std::initializer_list<qint64> values = {}) {
    SQLiteStatementWrapper statement(sql, m_database.get());
    for (const qint64 value : values)
      statement.bind(static_cast<long long>(value));
    statement.exec();
  }

  // Returns the first column of the first row. It reads on the test's connection and so counts
  // rows of the open batch too.
  qint64 queryInt64(const QString& sql, std::initializer_list<qint64> values = {}) {
    SQLiteStatementWrapper statement(sql, m_database.get());
    for (const qint64 value : values)
      statement.bind(static_cast<long long>(value));
    EXPECT_TRUE(statement.nextRow()) << sql.toStdString();
    return statement.nextInt64();
  }

  QString queryString(const QString& sql, std::initializer_list<qint64> values = {}) {
    SQLiteStatementWrapper statement(sql, m_database.get());
    for (const qint64 value : values)
      statement.bind(static_cast<long long>(value));
    EXPECT_TRUE(statement.nextRow()) << sql.toStdString();
    return statement.nextString();
  }

  // The id is bound twice, as the key and as part of the name: user 1 is called "user1", which
  // keeps the UNIQUE names apart.
  void addUser(qint64 userId) {
    exec("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, IS_ADMIN, CREATED_UTC_MILLIS, "
         "LAST_MODIFIED_UTC_MILLIS) VALUES (?, 'user' || ?, '', 1, 0, 0, 0)",
         {userId, userId});
  }
  void addRoom(qint64 roomId) {
    exec("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, 1, 0, 0)",
         {roomId});
  }
  // The user and the room must have been added before, as both columns are foreign keys. The
  // properties are an empty blob, not NULL.
  void addMembership(qint64 userId, qint64 roomId) {
    exec("INSERT INTO USER_TO_ROOM_RELATION (USER_ID, ROOM_ID, PROPERTIES) VALUES (?, ?, x'')", {userId, roomId});
  }
  void removeMembership(qint64 userId, qint64 roomId) {
    exec("DELETE FROM USER_TO_ROOM_RELATION WHERE USER_ID = ? AND ROOM_ID = ?", {userId, roomId});
  }

  // A plain main-thread message of the room, or a comment when parentId > 0.
  static TextMessage message(qint64 id, qint64 userId, qint64 roomId, qint64 parentId = 0, qint64 createdUtcMillis = 0,
                             qint64 lastModifiedUtcMillis = 0) {
    // A time of 0 means "derive it from the id": message 5 is created at 5000 and modified at
    // 5007. A test can therefore not ask for a time of 0 itself.
    return TextMessage(id, userId, roomId, parentId, TextMessageType::Regular, TextMarkupType::TextPlain,
                       QStringLiteral("message %1").arg(id), TextMessageProperties(),
                       createdUtcMillis != 0 ? createdUtcMillis : timeOf(id),
                       lastModifiedUtcMillis != 0 ? lastModifiedUtcMillis : timeOf(id, 1000, 7));
  }

  static Attachment attachment(qint64 id, qint64 textMessageId, qint64 roomId, qint64 lastModifiedUtcMillis = 0) {
    // Attachment 3 gets "file-3.txt", twenty bytes of value 3, a false property because the id is
    // odd, and the times 6000 and 6003. The byte keeps only the low eight bits of the id, so 258
    // gives the same bytes as 2.
    return Attachment(id, textMessageId, roomId, AttachmentState::ReadyForDownloadFromServerToClient,
                      QStringLiteral("file-%1.txt").arg(id), timeOf(id, 100), QByteArray(20, char(id)),
                      AttachmentProperties(id % 2 == 0), timeOf(id, 2000),
                      lastModifiedUtcMillis != 0 ? lastModifiedUtcMillis : timeOf(id, 2000, 3));
  }

  // A multiple of the id, wrapping for extreme ids instead of overflowing.
  static qint64 timeOf(qint64 id, quint64 factor = 1000, quint64 offset = 0) {
    // Unsigned arithmetic wraps, while signed overflow would be undefined behaviour. Negative ids
    // still come out as expected: -1 with factor 1000 and offset 7 gives -993.
    return static_cast<qint64>(static_cast<quint64>(id) * factor + offset);
  }

  bool waitForCommit() {
    return QTest::qWaitFor([this] { return !m_database->isInTransaction(); }, 5000);
  }

  // Declared first and so destroyed last: the folder is removed after everything that uses the
  // file in it.
  QTemporaryDir m_dir;
  QString m_path;
  std::unique_ptr<SQLiteDatabase> m_database;
  std::unique_ptr<storage_impl::PreparedStatementPool> m_pool;
  std::unique_ptr<storage_impl::EntityIdCounterDaoImpl> m_counter;
  std::unique_ptr<storage_impl::DaoImplNeeds> m_needs;
  std::unique_ptr<storage_impl::TextMessageDaoImpl> m_textMessageDao;
  std::unique_ptr<storage_impl::AttachmentDaoImpl> m_attachmentDao;
  std::unique_ptr<storage_impl::AttachmentUploadTaskDaoImpl> m_uploadTaskDao;
  std::unique_ptr<storage_impl::AttachmentDownloadTaskDaoImpl> m_downloadTaskDao;
};

// The summary checksum computed here from first principles, as the server computes it: pages of
// pageSize entries (at least one), each hashed over its (id, time) pairs as signed 64-bit
// little-endian, and the page digests hashed in order.
inline QByteArray referenceChecksum(const QList<std::pair<qint64, qint64>>& ascendingEntries, int pageSize) {
  // A page size of 0 or less counts as 1, which also keeps the loop below moving forward.
  const int perPage = pageSize < 1 ? 1 : pageSize;
  QCryptographicHash summary(QCryptographicHash::Sha1);
  // Five entries with two per page give pages starting at 0, 2 and 4, the last holding one entry.
  // An empty list has no page, and the result is the SHA-1 of no bytes.
  for (qsizetype start = 0; start < ascendingEntries.size(); start += perPage) {
    QCryptographicHash page(QCryptographicHash::Sha1);
    for (qsizetype i = start; i < ascendingEntries.size() && i < start + perPage; ++i) {
      // Eight bytes for the id, then eight for the time. The fixed byte order makes the result the
      // same on every machine.
      char bytes[16];
      qToLittleEndian<qint64>(ascendingEntries.at(i).first, bytes);
      qToLittleEndian<qint64>(ascendingEntries.at(i).second, bytes + 8);
      // The length is given because the numbers contain zero bytes and the buffer has no
      // terminator.
      page.addData(QByteArrayView(bytes, 16));
    }
    // Adds the 20 raw bytes of the page's digest and not its hex text.
    summary.addData(page.result());
  }
  return summary.result();
}

}  // namespace message_tables_test
