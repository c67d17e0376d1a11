#include "storage_cache/impl/RoomCache.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"

namespace storage_cache_impl {

RoomCache::RoomCache(RoomDao* roomDao) : m_roomDao(roomDao) {}

RoomCache::~RoomCache() = default;

qint64 RoomCache::nextRoomId() {
  return m_roomDao->nextRoomId();
}

void RoomCache::insertOrReplaceRoom(const Room& room) {
  m_roomDao->insertOrReplaceRoom(room);
  roomSet()->insert(room);
}

Room RoomCache::findRoomByRoomId(qint64 roomId) {
  return roomSet()->findByRoomId(roomId);
}

RoomSet RoomCache::selectAllRooms() {
  return *roomSet();
}

void RoomCache::deleteRoomByRoomId(qint64 roomId) {
  m_roomDao->deleteRoomByRoomId(roomId);
  roomSet()->removeByRoomId(roomId);
}

// One pass over the rooms in memory for them all, rather than the tail of the sorted rooms moved
// once a room.
void RoomCache::deleteRoomsByRoomIds(const QList<qint64>& roomIds) {
  if (roomIds.isEmpty())
    return;
  try {
    m_roomDao->deleteRoomsByRoomIds(roomIds);
  } catch (...) {
    // Some of them may be gone from the table: memory is read again from it.
    clear();
    throw;
  }
  roomSet()->removeByRoomIds(roomIds);
}

void RoomCache::clear() {
  m_roomSetPtr.reset();
}

QString RoomCache::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  if (m_roomSetPtr)
    helper.append("m_roomSetPtr->size()", qint64(m_roomSetPtr->size()));
  return helper.toString();
}

RoomSet* RoomCache::roomSet() {
  if (!m_roomSetPtr) {
    // Kept only once the whole table has been read: a failed read leaves the cache unloaded.
    m_roomSetPtr = std::make_unique<RoomSet>(m_roomDao->selectAllRooms());
  }
  return m_roomSetPtr.get();
}

}  // namespace storage_cache_impl
