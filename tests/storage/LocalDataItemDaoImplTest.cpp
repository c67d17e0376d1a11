/*
 * Checks the table of local data items and the life of the storage snapshot kept in it. Storing an
 * item of type StorageCache creates three triggers on every other table, and a row written to one
 * of those tables then deletes the snapshot, so a snapshot that is still there matches the data
 * around it. Deleting the items by that type also removes the triggers. The cases read
 * sqlite_schema and the table directly, to see effects that the DAO does not report.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DatabaseStorageFixture.h"
#include "model_types/LocalDataItem.h"
#include "model_types/ServerProperty.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSessionSnapshot.h"
#include "storage/LocalDataItemDao.h"
#include "storage/RoomDao.h"
#include "storage/ServerPropertyDao.h"
#include "storage/UserDao.h"
#include "storage/UserPictureDao.h"
#include "storage/UserSessionSnapshotDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "support/LogCapture.h"

namespace {

class LocalDataItemDaoImplTest : public DatabaseStorageFixture {
 protected:
  LocalDataItemDao* items() const { return storage()->localDataItemDao(); }

  long long triggerCount() const {
    return queryInt64("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'trigger'");
  }

  // The fixed default id makes repeated calls replace one row instead of adding snapshots.
  void storeSnapshot(qint64 id = 1000) {
    items()->insertOrReplaceLocalDataItem(LocalDataItem(id, LocalDataItemDataType::StorageCache, "snapshot"));
  }

  bool hasSnapshot() const {
    // 2 is the number under which StorageCache is stored.
    return queryInt64("SELECT COUNT(*) FROM LOCAL_DATA_ITEM WHERE DATA_TYPE = 2") > 0;
  }

  // The item starts as Undefined, and setting the timestamps also changes its type, which is why
  // the selections below find it under TextMessagesReadTimestamps. Message 30 gets the time 5030.
  static LocalDataItem readMarks(qint64 id, qint64 textMessageId) {
    LocalDataItem item(id, LocalDataItemDataType::Undefined, QByteArray());
    item.setDataAsTextMessagesReadTimestamps({{textMessageId, 5000 + textMessageId}});
    return item;
  }
};

TEST_F(LocalDataItemDaoImplTest, ItemsRoundTripAndAreSelectedByTypeAndLimit) {
  // The ids are stored out of order, so the ascending results below come from the query. Item 2
  // holds a zero byte and needs its length given; item 9 has no data at all.
  const LocalDataItem stored[] = {
      readMarks(3, 30),
      readMarks(1, 10),
      LocalDataItem(2, LocalDataItemDataType::Undefined, QByteArray("\0\1\2", 3)),
      readMarks(7, 70),
      LocalDataItem(9, LocalDataItemDataType::Undefined, QByteArray()),
  };
  for (const LocalDataItem& item : stored)
    items()->insertOrReplaceLocalDataItem(item);
  commit();
  // Reads everything back through a new storage, so the values come from the file.
  reopen();
  for (const LocalDataItem& item : stored)
    EXPECT_EQ(items()->findLocalDataItemByLocalDataItemId(item.localDataItemId()), item);
  EXPECT_TRUE(items()->findLocalDataItemByLocalDataItemId(4).isNull());

  const struct {
    LocalDataItemDataType type;
    int limit;
    const char* expectedIds;
  } cases[] = {
      {LocalDataItemDataType::TextMessagesReadTimestamps, -1, "1,3,7"},
      {LocalDataItemDataType::TextMessagesReadTimestamps, 1, "1"},
      {LocalDataItemDataType::TextMessagesReadTimestamps, 2, "1,3"},
      {LocalDataItemDataType::TextMessagesReadTimestamps, 0, ""},
      {LocalDataItemDataType::TextMessagesReadTimestamps, -5, "1,3,7"},  // SQLite: a negative LIMIT is none
      {LocalDataItemDataType::Undefined, -1, "2,9"},
      {LocalDataItemDataType::StorageCache, -1, ""},
  };
  for (const auto& c : cases) {
    QList<qint64> ids;
    for (const LocalDataItem& item : items()->selectLocalDataItemsByDataType(c.type, c.limit))
      ids << item.localDataItemId();
    EXPECT_EQ(idsText(ids), c.expectedIds) << int(c.type.value()) << " limit " << c.limit;
  }
  EXPECT_EQ(items()->findLocalDataItemByLocalDataItemId(7).dataAsTextMessagesReadTimestamps(),
            (QMap<qint64, qint64>{{70, 5070}}));

  // Replaces the data of item 1. With item 3 and the Undefined items 2 and 9 deleted, items 1 and
  // 7 remain, which is the count of 2.
  items()->insertOrReplaceLocalDataItem(readMarks(1, 11));
  items()->deleteLocalDataItemByLocalDataItemId(3);
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::Undefined);
  commit();
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM LOCAL_DATA_ITEM"), 2);
  EXPECT_EQ(items()->findLocalDataItemByLocalDataItemId(1).dataAsTextMessagesReadTimestamps(),
            (QMap<qint64, qint64>{{11, 5011}}));
  // The counter starts at 1 although an item with id 1 is in the table: it does not look at ids
  // that were stored without it.
  EXPECT_EQ(items()->nextLocalDataItemId(), 1);
  EXPECT_EQ(items()->nextLocalDataItemId(), 2);
}

TEST_F(LocalDataItemDaoImplTest, OnlyASnapshotArmsTheTriggersOnEveryOtherTable) {
  items()->insertOrReplaceLocalDataItem(readMarks(1, 10));
  EXPECT_EQ(triggerCount(), 0);
  storeSnapshot();
  // 11 tables with three triggers each. A new table in the storage changes both numbers here, and
  // the 33 and 39 in the cases below.
  EXPECT_EQ(triggerCount(), 33);
  const QStringList tables = queryStrings(
      "SELECT name FROM sqlite_schema WHERE type = 'table' AND name != 'LOCAL_DATA_ITEM' ORDER BY name");
  ASSERT_EQ(tables.size(), 11);
  for (const QString& table : tables) {
    for (const char* operation : {"INSERT", "DELETE", "UPDATE"}) {
      // For the table USER this gives ON_USER_ROW_INSERT, ON_USER_ROW_DELETE and
      // ON_USER_ROW_UPDATE.
      const QString name = QString("ON_%1_ROW_%2").arg(table, operation);
      EXPECT_EQ(queryStrings(QString("SELECT tbl_name FROM sqlite_schema WHERE type = 'trigger' AND name = '%1'")
                                 .arg(name)),
                QStringList({table}))
          << name.toStdString();
    }
  }
  storeSnapshot(1001);  // again: nothing new
  EXPECT_EQ(triggerCount(), 33);
  commit();
  reopen();  // the triggers live in the file
  EXPECT_EQ(triggerCount(), 33);
}

TEST_F(LocalDataItemDaoImplTest, AnyWriteToAnotherTableDropsTheSnapshot) {
  // These rows are written before the first snapshot, so that the updates and deletes below have
  // something to change.
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  storage()->roomDao()->insertOrReplaceRoom(makeRoom(10));
  storage()->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(makeMembership(1, 10));
  storage()->userPictureDao()->insertOrReplaceUserPicture(UserPicture(1, "p", UserPictureProperties(), 1, 2));
  commit();
  const struct {
    const char* label;
    std::function<void()> write;
  } writes[] = {
      {"USER insert", [this] { storage()->userDao()->insertOrReplaceUser(makeUser(2, "bob")); }},
      {"USER update", [this] { database()->exec("UPDATE USER SET IS_ADMIN = 1 WHERE USER_ID = 1"); }},
      {"USER delete of nothing", [this] { database()->exec("DELETE FROM USER WHERE USER_ID = 999"); }},
      {"ROOM replace", [this] { storage()->roomDao()->insertOrReplaceRoom(makeRoom(10)); }},
      {"membership delete",
       [this] { storage()->userToRoomRelationDao()->deleteUserToRoomRelationByUserIdAndRoomId(1, 10); }},
      {"picture delete", [this] { storage()->userPictureDao()->deleteUserPictureByUserId(1); }},
      {"id counter", [this] { storage()->roomDao()->nextRoomId(); }},
      {"server property",
       [this] { storage()->serverPropertyDao()->insertOrReplaceServerProperty(ServerProperty::fromQueldaServerId("id")); }},
      {"session snapshot",
       [this] {
         storage()->userSessionSnapshotDao()->insertUserSessionSnapshot(
             UserSessionSnapshot("sid", 1, UserSessionSnapshotProperties(), 5));
       }},
  };
  for (const auto& w : writes) {
    // Every round stores the snapshot anew, as the round before has normally deleted it. After the
    // delete that matched nothing it is still there and is just replaced.
    storeSnapshot();
    ASSERT_TRUE(hasSnapshot());
    w.write();
    // A statement that changed no row fires no row trigger.
    const bool expectDropped = QString(w.label) != "USER delete of nothing";
    EXPECT_EQ(hasSnapshot(), !expectDropped) << w.label;
    commit();
  }
  // Starts from no snapshot and no triggers, then arms them again, so the result does not depend
  // on the last round above.
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::StorageCache);
  storeSnapshot();
  items()->insertOrReplaceLocalDataItem(readMarks(5, 50));
  items()->deleteLocalDataItemByLocalDataItemId(5);
  EXPECT_TRUE(hasSnapshot()) << "writes of LOCAL_DATA_ITEM itself keep the snapshot";
}

TEST_F(LocalDataItemDaoImplTest, DeletingTheSnapshotsByTypeDisarmsTheTriggers) {
  storeSnapshot(1);
  // Deleting by id does not take the triggers away, even when the item was the last snapshot.
  items()->deleteLocalDataItemByLocalDataItemId(1);
  EXPECT_EQ(triggerCount(), 33) << "deleting one item leaves the triggers";
  storeSnapshot(2);
  // Only the type StorageCache disarms; deleting another type leaves all 33.
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::TextMessagesReadTimestamps);
  EXPECT_EQ(triggerCount(), 33);
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::StorageCache);
  EXPECT_EQ(triggerCount(), 0);
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::StorageCache);  // none left: no error
  items()->insertOrReplaceLocalDataItem(readMarks(3, 30));
  storage()->userDao()->insertOrReplaceUser(makeUser(1, "alice"));
  // The one row is item 3: with the triggers gone, writing a user deletes nothing here.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM LOCAL_DATA_ITEM"), 1);
}

TEST_F(LocalDataItemDaoImplTest, TablesAddedLaterGetTriggersAndOddNamesChangeNothing) {
  // A name that would end the statement if it were pasted into SQL unquoted.
  database()->exec("CREATE TABLE \"EXTRA\"\" ; DROP TABLE USER; --\" (A INTEGER); CREATE TABLE EXTRA2 (A INTEGER)");
  LogCapture log;
  storeSnapshot();
  // 11 tables of the storage and the two new ones make 13, with three triggers each.
  EXPECT_EQ(triggerCount(), 39);
  // USER is still there, so the odd table name was quoted as a name and not run as SQL.
  EXPECT_EQ(queryInt64("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'USER'"), 1);
  // Inside a quoted SQL name a doubled quote stands for one quote, so this writes to the odd table
  // itself.
  database()->exec("INSERT INTO \"EXTRA\"\" ; DROP TABLE USER; --\" VALUES (1)");
  EXPECT_FALSE(hasSnapshot());
  storeSnapshot();
  database()->exec("INSERT INTO EXTRA2 VALUES (1)");
  EXPECT_FALSE(hasSnapshot());
  items()->deleteLocalDataItemsByDataType(LocalDataItemDataType::StorageCache);
  // Removing the triggers has to quote the odd name as well, since it is part of the trigger
  // names.
  EXPECT_EQ(triggerCount(), 0);
}

}  // namespace
