/*
 * Passes local data items through to the database, except while the full disk is reported as
 * lasting, when changes gather in m_kept and m_deleted. Reads lay those two over the stored items
 * whatever the state of the disk, because they may still hold changes that writeUnkept has not
 * replayed. Where an id is in both, m_kept wins. Ids made up in memory start at m_firstMemoryId
 * and are exchanged for the database's own when they are written.
 */
#include "storage_cache/impl/LocalDataItemCache.h"

#include <QDebug>

#include <algorithm>
#include <utility>

#include "core/prime/DataLayerException.h"
#include "core/prime/StringUtil.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"

namespace storage_cache_impl {

LocalDataItemCache::LocalDataItemCache(LocalDataItemDao* localDataItemDao, const UnkeptWrites* unkeptWrites)
    : m_localDataItemDao(localDataItemDao), m_unkeptWrites(unkeptWrites) {}

// Without an UnkeptWrites object the disk counts as usable and calls go to the database.
bool LocalDataItemCache::isFullDiskLasting() const {
  return m_unkeptWrites != nullptr && m_unkeptWrites->isLasting();
}

qint64 LocalDataItemCache::nextLocalDataItemId() {
  if (!isFullDiskLasting()) {
    const qint64 id = m_localDataItemDao->nextLocalDataItemId();
    // Remembered because an id handed out may not be stored yet, so a scan of the stored items
    // would miss it.
    m_highestId = std::max(m_highestId, id);
    return id;
  }
  // The database's counter would be written, and its next id handed out again once the write is
  // lost: memory counts on from above every id the database or this run knows of.
  if (m_firstMemoryId == 0) {
    // Done once, on the first id made in memory; zero in m_firstMemoryId means there is none yet.
    // If 10 was the last id handed out and 12 is the highest stored, m_firstMemoryId becomes 13,
    // and the calls return 13, 14 and so on.
    m_highestId = std::max(m_highestId, highestStoredId());
    m_firstMemoryId = m_highestId + 1;
  }
  return ++m_highestId;
}

// Walks the items of each data type without a limit; with nothing stored the result is 0.
qint64 LocalDataItemCache::highestStoredId() {
  qint64 highest = 0;
  for (const LocalDataItemDataType& dataType : LocalDataItemDataType::all()) {
    for (const LocalDataItem& item : m_localDataItemDao->selectLocalDataItemsByDataType(dataType, -1))
      highest = std::max(highest, item.localDataItemId());
  }
  return highest;
}

void LocalDataItemCache::insertOrReplaceLocalDataItem(const LocalDataItem& item) {
  if (!isFullDiskLasting()) {
    m_localDataItemDao->insertOrReplaceLocalDataItem(item);
    return;
  }
  // An id deleted earlier stays in m_deleted as well. That does no harm: readers give m_kept
  // precedence, and writeUnkept deletes before it inserts.
  m_kept.insert(item.localDataItemId(), item);
}

LocalDataItem LocalDataItemCache::findLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  if (const auto kept = m_kept.constFind(localDataItemId); kept != m_kept.cend())
    return kept.value();
  // The database still holds an item deleted in memory, so it must not be asked for this one.
  if (m_deleted.contains(localDataItemId))
    return LocalDataItem();
  return m_localDataItemDao->findLocalDataItemByLocalDataItemId(localDataItemId);
}

LocalDataItemList LocalDataItemCache::selectLocalDataItemsByDataType(const LocalDataItemDataType& dataType,
                                                                     int limit) {
  if (m_kept.isEmpty() && m_deleted.isEmpty())
    return m_localDataItemDao->selectLocalDataItemsByDataType(dataType, limit);
  // By id, so that memory's items take their place among the stored ones.
  QMap<qint64, LocalDataItem> items;
  // Read without the limit, which applies after the merge. With 1, 2 and 3 stored, 1 deleted in
  // memory and a limit of 2, the answer is 2 and 3; a limited read could return 1 and 2 and lose
  // 3.
  for (const LocalDataItem& item : m_localDataItemDao->selectLocalDataItemsByDataType(dataType, -1)) {
    if (!m_deleted.contains(item.localDataItemId()))
      items.insert(item.localDataItemId(), item);
  }
  for (const LocalDataItem& item : std::as_const(m_kept)) {
    // An item kept under another type must go, since the database may still list it under its old
    // one.
    if (item.dataType() == dataType)
      items.insert(item.localDataItemId(), item);
    else
      items.remove(item.localDataItemId());
  }
  LocalDataItemList selected = items.values();
  // The items are in ascending order of id, so the lowest ids stay. A negative limit means no
  // limit.
  if (limit >= 0 && selected.size() > limit)
    selected.resize(limit);
  return selected;
}

void LocalDataItemCache::deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  if (!isFullDiskLasting()) {
    m_localDataItemDao->deleteLocalDataItemByLocalDataItemId(localDataItemId);
    return;
  }
  // The database may hold it too; a deletion of what it lacks costs nothing once written.
  m_kept.remove(localDataItemId);
  m_deleted.insert(localDataItemId);
}

void LocalDataItemCache::deleteLocalDataItemsByDataType(const LocalDataItemDataType& dataType) {
  if (!isFullDiskLasting()) {
    m_localDataItemDao->deleteLocalDataItemsByDataType(dataType);
    return;
  }
  // The selection is a list of its own, so the deletions may change m_kept and m_deleted during
  // the loop. It includes the items that exist in memory alone.
  for (const LocalDataItem& item : selectLocalDataItemsByDataType(dataType, -1))
    deleteLocalDataItemByLocalDataItemId(item.localDataItemId());
}

void LocalDataItemCache::writeUnkept() {
  // The members are emptied before the first write, and the loops work on the local copies.
  // Deletions come first, or an item deleted and then kept again under the same id would be
  // removed after it was written.
  const QSet<qint64> deleted = std::exchange(m_deleted, {});
  const QMap<qint64, LocalDataItem> kept = std::exchange(m_kept, {});
  const qint64 firstMemoryId = std::exchange(m_firstMemoryId, 0);
  // The next spell of a full disk scans the stored ids afresh.
  m_highestId = 0;
  for (const qint64 localDataItemId : deleted) {
    // Failures are caught item by item, so one that cannot be written does not hold up the rest.
    try {
      m_localDataItemDao->deleteLocalDataItemByLocalDataItemId(localDataItemId);
    } catch (const DataLayerException& exception) {
      qCritical() << "A local data item deleted in memory cannot be deleted:" << localDataItemId
                  << exception.toString();
    }
  }
  for (const LocalDataItem& item : kept) {
    try {
      // With m_firstMemoryId at 13, a kept item 7 is written back under 7, while 13 gets a new id
      // from the database, whose counter knows nothing of the ids made in memory.
      const bool isMemorysOwn = firstMemoryId != 0 && item.localDataItemId() >= firstMemoryId;
      const qint64 id = isMemorysOwn ? m_localDataItemDao->nextLocalDataItemId() : item.localDataItemId();
      m_localDataItemDao->insertOrReplaceLocalDataItem(LocalDataItem(id, item.dataType(), item.data()));
    } catch (const DataLayerException& exception) {
      qCritical() << "A local data item kept in memory cannot be written:" << item.toString() << exception.toString();
    }
  }
}

// Drops the changes held in memory without writing them; writeUnkept must come first if they are
// to last.
void LocalDataItemCache::clear() {
  m_kept.clear();
  m_deleted.clear();
  m_highestId = 0;
  m_firstMemoryId = 0;
}

QString LocalDataItemCache::toString() const {
  return StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO) + "[Empty]";
}

}  // namespace storage_cache_impl
