#pragma once
// Local data items are few and read once (the snapshot among them), so nothing is held in memory.
#include <QString>

#include "storage/LocalDataItemDao.h"

namespace storage_cache_impl {

class LocalDataItemCache : public LocalDataItemDao {
 public:
  explicit LocalDataItemCache(LocalDataItemDao* localDataItemDao);

  qint64 nextLocalDataItemId() override;
  void insertOrReplaceLocalDataItem(const LocalDataItem& item) override;
  LocalDataItem findLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  LocalDataItemList selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) override;
  void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  void deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) override;

  void clear() {}
  QString toString() const;

 private:
  LocalDataItemDao* m_localDataItemDao;
};

}  // namespace storage_cache_impl
