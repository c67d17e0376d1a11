#include "storage_cache/impl/LocalDataItemCache.h"

#include "core/prime/StringUtil.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"

namespace storage_cache_impl {

LocalDataItemCache::LocalDataItemCache(LocalDataItemDao* localDataItemDao) : m_localDataItemDao(localDataItemDao) {}

qint64 LocalDataItemCache::nextLocalDataItemId() {
  return m_localDataItemDao->nextLocalDataItemId();
}

void LocalDataItemCache::insertOrReplaceLocalDataItem(const LocalDataItem& item) {
  m_localDataItemDao->insertOrReplaceLocalDataItem(item);
}

LocalDataItem LocalDataItemCache::findLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  return m_localDataItemDao->findLocalDataItemByLocalDataItemId(localDataItemId);
}

LocalDataItemList LocalDataItemCache::selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType,
                                                                     int limit) {
  return m_localDataItemDao->selectLocalDataItemsByDataType(dataType, limit);
}

void LocalDataItemCache::deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  m_localDataItemDao->deleteLocalDataItemByLocalDataItemId(localDataItemId);
}

void LocalDataItemCache::deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) {
  m_localDataItemDao->deleteLocalDataItemsByDataType(dataType);
}

QString LocalDataItemCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + "[Empty]";
}

}  // namespace storage_cache_impl
