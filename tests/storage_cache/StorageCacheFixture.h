#pragma once
// A database storage on a real file in a folder of its own, for the caches to stand in front of,
// with record builders and a way to change the file behind a cache's back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "model_types/LocalDataItemDataType.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "sqlite/SQLiteDatabase.h"
#include "sqlite/SQLiteStatementWrapper.h"
#include "storage/impl/StorageImpl.h"

// The kind of stored item that holds the cache's snapshot.
inline const LocalDataItemDataType kSnapshotType(LocalDataItemDataType::StorageCache);

class StorageCacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath("profile/" + StorageImpl::databaseFileName());
    m_database = std::make_unique<StorageImpl>(m_path, nullptr);
  }

  void TearDown() override { m_database.reset(); }

  // The storage the caches under test wrap; its data-access objects are also the way to change the
  // file without the cache knowing.
  StorageImpl* database() const { return m_database.get(); }

  // Lets the event loop run the batch commit of the given storage.
  static void commit(StorageImpl* storage) {
    ASSERT_TRUE(QTest::qWaitFor([storage] { return !storage->database()->isInTransaction(); }, 5000));
  }

  // A literal statement of the test's own.
  static void execSql(StorageImpl* storage, const QString& sql) { storage->database()->exec(sql); }
  static qint64 queryInt64(StorageImpl* storage, const QString& sql) {
    SQLiteStatementWrapper statement(sql, storage->database());
    EXPECT_TRUE(statement.nextRow()) << sql.toStdString();
    return statement.nextInt64();
  }

  QTemporaryDir m_dir;
  QString m_path;
  std::unique_ptr<StorageImpl> m_database;

 public:
  static User makeUser(qint64 userId, const QString& userName, bool isAdmin = false,
                       const QString& passwordHash = QString()) {
    UserProperties properties;
    properties.setFirstName(QStringLiteral("First %1").arg(userId));
    properties.setLastName(QStringLiteral("Last"));
    return User(userId, userName, passwordHash, UserStatus::Active, isAdmin, properties, 1000 + userId,
                2000 + userId);
  }

  static Room makeRoom(qint64 roomId, const QString& name = QString()) {
    RoomProperties properties;
    properties.setAutoAddNewUsersToThisRoom(roomId % 2 == 0);
    return Room(roomId, RoomType::Public, name.isEmpty() ? QStringLiteral("Room %1").arg(roomId) : name,
                properties, 3000 + roomId, 4000 + roomId);
  }

  static UserToRoomRelation makeMembership(qint64 userId, qint64 roomId, bool isModerator = false) {
    UserToRoomRelationProperties properties;
    properties.setModerator(isModerator);
    return UserToRoomRelation(userId, roomId, properties);
  }

  static TextMessage makeTextMessage(qint64 textMessageId, qint64 userId, qint64 roomId,
                                     qint64 parentTextMessageId = 0, const QString& text = QString()) {
    return TextMessage(textMessageId, userId, roomId, parentTextMessageId, TextMessageType::Regular,
                       TextMarkupType::TextPlain,
                       text.isEmpty() ? QStringLiteral("message %1").arg(textMessageId) : text,
                       TextMessageProperties(), 5000 + textMessageId, 6000 + textMessageId);
  }
};
