#pragma once
#include <QtGlobal>

#include "model_types/LocalDataItemList.h"

class LocalDataItem;
class LocalDataItemDataType;

// Records that exist only on this client, typed by their data type.
class LocalDataItemDao {
 public:
  virtual ~LocalDataItemDao() {}

  virtual qint64 nextLocalDataItemId() = 0;
  virtual void insertOrReplaceLocalDataItem(const LocalDataItem& item) = 0;
  virtual LocalDataItem findLocalDataItemByLocalDataItemId(qint64 localDataItemId) = 0;
  // Ascending by id, at most limit of them; all for -1.
  virtual LocalDataItemList selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) = 0;
  virtual void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) = 0;
  virtual void deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) = 0;
};
