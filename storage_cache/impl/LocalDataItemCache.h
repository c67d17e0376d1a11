#pragma once
// Local data items are few and read once (the snapshot among them), so nothing is held in memory,
// except while a full disk lasts: the items written then (the read marks still to be sent, made as
// the user reads) and the deletions (of those the server has answered) stay in memory, and reads
// answer with them, until there is room to write them. Each write to the database would fail at its
// commit, tell the full disk again and lose the item; an answered item whose deletion was lost would
// be sent again and again.
#include <QMap>
#include <QSet>
#include <QString>

#include "model_types/LocalDataItem.h"
#include "storage/LocalDataItemDao.h"
#include "storage_cache/impl/UnkeptWrites.h"

namespace storage_cache_impl {

class LocalDataItemCache : public LocalDataItemDao {
 public:
  // Without unkeptWrites everything goes to the database.
  explicit LocalDataItemCache(LocalDataItemDao* localDataItemDao, const UnkeptWrites* unkeptWrites = nullptr);

  // While the full disk lasts, ids above every stored one, which writeUnkept() replaces.
  qint64 nextLocalDataItemId() override;
  void insertOrReplaceLocalDataItem(const LocalDataItem& item) override;
  LocalDataItem findLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  LocalDataItemList selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) override;
  void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;
  void deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) override;

  // Deletes from the database what memory deleted and writes the items memory holds, in their order,
  // each under a new id of the database's; one that fails is logged. Memory is dropped.
  void writeUnkept();
  void clear();
  QString toString() const;

 private:
  bool isFullDiskLasting() const;
  qint64 highestStoredId();

  LocalDataItemDao* m_localDataItemDao;
  const UnkeptWrites* m_unkeptWrites;
  // What memory wrote and deleted while the full disk lasted.
  QMap<qint64, LocalDataItem> m_kept;
  QSet<qint64> m_deleted;
  // The highest id handed out, 0 while none is known.
  qint64 m_highestId = 0;
  // The first id memory handed out itself, 0 while it handed out none.
  qint64 m_firstMemoryId = 0;
};

}  // namespace storage_cache_impl
