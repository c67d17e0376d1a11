#include <gtest/gtest.h>

#include "StorageCacheFixture.h"
#include "core/prime/DataLayerException.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/ServerProperty.h"
#include "model_types/SmtpServerOptions.h"
#include "storage/LocalDataItemDao.h"
#include "storage/ServerPropertyDao.h"
#include "storage_cache/impl/LocalDataItemCache.h"
#include "storage_cache/impl/ServerPropertyCache.h"

using storage_cache_impl::LocalDataItemCache;
using storage_cache_impl::ServerPropertyCache;

namespace {

using ServerPropertyCacheTest = StorageCacheFixture;

const ServerPropertyType kPush(ServerPropertyType::PushNotificationOptions);
const ServerPropertyType kServerId(ServerPropertyType::QueldaServerId);

TEST_F(ServerPropertyCacheTest, RemembersEachTypeOnceReadAbsentOnesIncluded) {
  ServerPropertyDao* table = database()->serverPropertyDao();
  ServerPropertyCache cache(table);
  EXPECT_EQ(cache.toString(), "ServerPropertyCache[m_hash.size()=0]");
  table->insertOrReplaceServerProperty(ServerProperty::fromQueldaServerId("id-1"));
  EXPECT_EQ(cache.findServerPropertyByServerPropertyType(kServerId).toQueldaServerId(), "id-1");
  EXPECT_TRUE(cache.findServerPropertyByServerPropertyType(kPush).isNull());
  EXPECT_EQ(cache.toString(), "ServerPropertyCache[m_hash.size()=2]");

  // Both answers are remembered: changes behind the cache's back stay unseen.
  table->insertOrReplaceServerProperty(ServerProperty::fromQueldaServerId("id-2"));
  table->insertOrReplaceServerProperty(ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)));
  EXPECT_EQ(cache.findServerPropertyByServerPropertyType(kServerId).toQueldaServerId(), "id-1");
  EXPECT_TRUE(cache.findServerPropertyByServerPropertyType(kPush).isNull());

  cache.clear();
  EXPECT_EQ(cache.findServerPropertyByServerPropertyType(kServerId).toQueldaServerId(), "id-2");
}

TEST_F(ServerPropertyCacheTest, AWriteOfOneTypeForgetsAllTypes) {
  ServerPropertyDao* table = database()->serverPropertyDao();
  ServerPropertyCache cache(table);
  cache.findServerPropertyByServerPropertyType(kServerId);
  cache.findServerPropertyByServerPropertyType(kPush);
  table->insertOrReplaceServerProperty(ServerProperty::fromQueldaServerId("id-1"));  // unseen so far
  cache.insertOrReplaceServerProperty(ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)));
  EXPECT_EQ(cache.toString(), "ServerPropertyCache[m_hash.size()=0]");
  EXPECT_EQ(cache.findServerPropertyByServerPropertyType(kServerId).toQueldaServerId(), "id-1");
  EXPECT_TRUE(cache.findServerPropertyByServerPropertyType(kPush).toPushNotificationOptions().isPushNotificationsEnabled());
}

// The table keeps a property without its secrets; memory must hand out what the table holds, not
// what was written.
TEST_F(ServerPropertyCacheTest, AfterAWriteTheStoredFormIsAnswered) {
  ServerPropertyDao* table = database()->serverPropertyDao();
  ServerPropertyCache cache(table);
  const SmtpServerOptions smtp("smtp.example.com", 465, "mailer", "secret-password", "noreply@example.com", "Quelda",
                               true, false);
  cache.insertOrReplaceServerProperty(ServerProperty::fromSmtpServerOptions(smtp));
  const ServerPropertyType type(ServerPropertyType::SmtpServerOptions);
  EXPECT_EQ(cache.findServerPropertyByServerPropertyType(type), table->findServerPropertyByServerPropertyType(type));
}

TEST_F(ServerPropertyCacheTest, AFailedReadRemembersNothing) {
  ServerPropertyCache cache(database()->serverPropertyDao());
  execSql(database(), "ALTER TABLE SERVER_PROPERTY RENAME TO AWAY");
  EXPECT_THROW(cache.findServerPropertyByServerPropertyType(kPush), DataLayerException);
  EXPECT_EQ(cache.toString(), "ServerPropertyCache[m_hash.size()=0]");
  execSql(database(), "ALTER TABLE AWAY RENAME TO SERVER_PROPERTY");
  database()->serverPropertyDao()->insertOrReplaceServerProperty(
      ServerProperty::fromPushNotificationOptions(PushNotificationOptions(true)));
  EXPECT_FALSE(cache.findServerPropertyByServerPropertyType(kPush).isNull());
}

TEST_F(ServerPropertyCacheTest, LocalDataItemCacheHoldsNothing) {
  LocalDataItemDao* table = database()->localDataItemDao();
  LocalDataItemCache cache(table);
  const LocalDataItemDataType type(LocalDataItemDataType::TextMessagesReadTimestamps);
  const qint64 first = cache.nextLocalDataItemId();
  const qint64 second = cache.nextLocalDataItemId();
  EXPECT_LT(first, second);
  cache.insertOrReplaceLocalDataItem(LocalDataItem(first, type, "a"));
  cache.insertOrReplaceLocalDataItem(LocalDataItem(second, type, "b"));
  table->insertOrReplaceLocalDataItem(LocalDataItem(second + 1, type, "c"));
  EXPECT_EQ(cache.selectLocalDataItemsByDataType(type, 2), table->selectLocalDataItemsByDataType(type, 2));
  EXPECT_EQ(cache.selectLocalDataItemsByDataType(type, -1).size(), 3);
  EXPECT_EQ(cache.findLocalDataItemByLocalDataItemId(second + 1).data(), "c");
  cache.deleteLocalDataItemByLocalDataItemId(first);
  EXPECT_TRUE(table->findLocalDataItemByLocalDataItemId(first).isNull());
  cache.deleteLocalDataItemsByDataType(type);
  EXPECT_TRUE(table->selectLocalDataItemsByDataType(type, -1).isEmpty());
  EXPECT_EQ(cache.toString(), "LocalDataItemCache[Empty]");
}

}  // namespace
