#pragma once
// The table LOCAL_DATA_ITEM: data only this client has. It also guards the storage cache's
// snapshot: while a StorageCache item is stored, triggers on every other table delete it at the
// first write, so a snapshot still present describes the database as it is.
#include <QList>
#include <QString>

#include "storage/LocalDataItemDao.h"

class SQLiteStatementWrapper;

namespace storage_impl {

class DaoImplNeeds;

class LocalDataItemDaoImpl : public LocalDataItemDao {
 public:
  // Creates the table and its index when missing; the triggers are not created here. Throws.
  explicit LocalDataItemDaoImpl(DaoImplNeeds* daoImplNeeds);
  ~LocalDataItemDaoImpl() override;

  qint64 nextLocalDataItemId() override;
  // Storing a StorageCache item creates the triggers.
  void insertOrReplaceLocalDataItem(const LocalDataItem& item) override;
  LocalDataItem findLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  LocalDataItemList selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) override;
  // Leaves the triggers as they are.
  void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  // Deleting the StorageCache items drops the triggers.
  void deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) override;

 private:
  static LocalDataItem fromRow(SQLiteStatementWrapper* row);

  void createTriggers();
  void removeTriggers();
  QList<QString> loadAvailableTableNames();
  void createTrigger(const QString& tableName, const QString& operation);
  void removeTrigger(const QString& tableName, const QString& operation);
  static QString composeTriggerName(const QString& tableName, const QString& operation);

  DaoImplNeeds* m_daoImplNeeds;
};

}  // namespace storage_impl
