/*
 * Keeps read marks as stored items until they are deleted by id, and lets callers fetch them by
 * data type. Scheduling cuts a set of message ids into portions and stores one item for each.
 * Storage is written before the matching event goes out, so a receiver that reads it back finds
 * the new state.
 */
#include "engine/impl/LocalDataItemEngineImpl.h"

#include <QMap>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "model_types/LocalDataItem.h"
#include "model_types/LocalDataItemList.h"
#include "storage/LocalDataItemDao.h"
#include "storage/Storage.h"

namespace engine_impl {

LocalDataItemEngineImpl::LocalDataItemEngineImpl(Storage* storage, Engine* engine)
    : LocalDataItemEngine(engine), m_storage(storage), m_engine(engine) {}

void LocalDataItemEngineImpl::scheduleSendingTextMessagesReadTimestampsToServer(
    const FlatSet<qint64>& textMessageIds, qint64 readTimestamp) {
  // With 250 ids the offsets are 0, 100 and 200, giving items of 100, 100 and 50 ids. An empty set
  // stores nothing and emits nothing.
  for (qint64 offset = 0; offset < textMessageIds.size(); offset += kTextMessageIdsPerItem) {
    QMap<qint64, qint64> readTimestampByTextMessageId;
    for (const qint64 textMessageId : textMessageIds.mid(offset, kTextMessageIdsPerItem))
      readTimestampByTextMessageId.insert(textMessageId, readTimestamp);
    LocalDataItemDao* dao = m_storage->localDataItemDao();
    LocalDataItem item(dao->nextLocalDataItemId(), LocalDataItemDataType::Undefined, QByteArray());
    item.setDataAsTextMessagesReadTimestamps(readTimestampByTextMessageId);
    dao->insertOrReplaceLocalDataItem(item);
    emit engineEvent(LocalDataItemCreatedEngineEvent(item));
  }
}

LocalDataItemList LocalDataItemEngineImpl::localDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) {
  return m_storage->localDataItemDao()->selectLocalDataItemsByDataType(dataType, limit);
}

void LocalDataItemEngineImpl::deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) {
  // Read before the deletion because the event carries the whole item. An unknown id ends here
  // without an event.
  const LocalDataItem item = m_storage->localDataItemDao()->findLocalDataItemByLocalDataItemId(localDataItemId);
  if (item.isNull())
    return;
  m_storage->localDataItemDao()->deleteLocalDataItemByLocalDataItemId(localDataItemId);
  emit engineEvent(LocalDataItemDeletedEngineEvent(item));
}

}  // namespace engine_impl

#include "engine/impl/moc_LocalDataItemEngineImpl.cpp"
