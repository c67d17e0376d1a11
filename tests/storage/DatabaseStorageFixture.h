/*
 * Runs a complete StorageImpl on a temporary profile for the storage tests. Writes gather in a
 * batch, so a test calls commit() to let it finish and reopen() to read back what reached the
 * file. The query helpers use the storage's own connection and therefore also see rows that are
 * not committed yet. A second fixture builds on the first and searches the raw files for a secret.
 */
#pragma once
// A database storage on a real file in a folder of its own, with helpers to let the batch commit
// and to build records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/StorageImpl.h"

class DatabaseStorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // The "profile" folder is not created here, so the storage has to make it.
    m_path = m_dir.filePath("profile/" + StorageImpl::databaseFileName());
    m_storage = std::make_unique<StorageImpl>(m_path, nullptr);
  }

  void TearDown() override { m_storage.reset(); }

  StorageImpl* storage() const { return m_storage.get(); }
  SQLiteDatabase* database() const { return m_storage->database(); }

  // Lets the event loop run the batch commit.
  void commit() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !database()->isInTransaction(); }, 5000));
  }

  void reopen() {
    // The old storage must be closed before the new one opens the file; assigning directly would
    // build the new one first.
    m_storage.reset();
    m_storage = std::make_unique<StorageImpl>(m_path, nullptr);
  }

  // One integer from a query of the test's own (a literal; nothing from outside).
  long long queryInt64(const QString& sql) const {
    SQLiteStatementWrapper statement(sql, database());
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that has a result.
    EXPECT_TRUE(statement.nextRow()) << sql.toStdString();
    return statement.nextInt64();
  }

  QStringList queryStrings(const QString& sql) const {
    SQLiteStatementWrapper statement(sql, database());
    QStringList values;
    while (statement.nextRow())
      values << statement.nextString();
    return values;
  }

  // Names and times follow from the id: user 1 is "First 1" with the times 1001 and 2001.
  static User makeUser(qint64 userId, const QString& userName, bool isAdmin = false,
                       UserStatus status = UserStatus::Active) {
    UserProperties properties;
    properties.setFirstName(QStringLiteral("First %1").arg(userId));
    properties.setLastName(QStringLiteral("Last"));
    return User(userId, userName, QString(), status, isAdmin, properties, 1000 + userId, 2000 + userId);
  }

  static Room makeRoom(qint64 roomId, RoomType type = RoomType::Public) {
    RoomProperties properties;
    // Even ids turn the flag on, so room 10 has it and room 11 does not.
    properties.setAutoAddNewUsersToThisRoom(roomId % 2 == 0);
    return Room(roomId, type, QStringLiteral("Room %1").arg(roomId), properties, 3000 + roomId, 4000 + roomId);
  }

  static UserToRoomRelation makeMembership(qint64 userId, qint64 roomId, bool isModerator = false) {
    UserToRoomRelationProperties properties;
    properties.setModerator(isModerator);
    return UserToRoomRelation(userId, roomId, properties);
  }

  QTemporaryDir m_dir;
  QString m_path;
  std::unique_ptr<StorageImpl> m_storage;
};

// Turns the ids 1, 3 and 7 into "1,3,7" and an empty list into "", which a failed comparison
// prints readably.
inline std::string idsText(const QList<qint64>& ids) {
  QStringList texts;
  for (qint64 id : ids)
    texts << QString::number(id);
  return texts.join(',').toStdString();
}

class SecretsOnDiskFixture : public DatabaseStorageFixture {
 protected:
  // Every byte the profile's folder holds on disk: the database, its write-ahead log and more.
  QByteArray bytesOnDisk() const {
    QByteArray all;
    const QDir folder(QFileInfo(m_path).absolutePath());
    // Takes the files directly in the folder, without subfolders; a file that cannot be opened is
    // left out.
    for (const QString& name : folder.entryList(QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly))
        all += file.readAll();
    }
    return all;
  }

  // The secret in the encodings a serialiser might use.
  static bool holds(const QByteArray& haystack, const QByteArray& secret) {
    const QString text = QString::fromUtf8(secret);
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // Swapping each pair of bytes gives the other byte order: "ab" goes from 61 00 62 00 to 00 61
    // 00 62.
    QByteArray utf16BigEndian = utf16;
    for (qsizetype i = 0; i + 1 < utf16BigEndian.size(); i += 2)
      std::swap(utf16BigEndian[i], utf16BigEndian[i + 1]);
    return haystack.contains(secret) || haystack.contains(utf16) || haystack.contains(utf16BigEndian) ||
           haystack.contains(secret.toHex());
  }
};
