#pragma once
// All rooms in memory in front of the room table, loaded whole on first use.
#include <QString>

#include <memory>

#include "storage/RoomDao.h"

namespace storage_cache_impl {

class RoomCache : public RoomDao {
 public:
  explicit RoomCache(RoomDao* roomDao);
  ~RoomCache() override;
  RoomCache(const RoomCache&) = delete;
  RoomCache& operator=(const RoomCache&) = delete;

  qint64 nextRoomId() override;
  void insertOrReplaceRoom(const Room& room) override;
  Room findRoomByRoomId(qint64 roomId) override;
  RoomSet selectAllRooms() override;
  void deleteRoomByRoomId(qint64 roomId) override;
  void deleteRoomsByRoomIds(const QList<qint64>& roomIds) override;

  void clear();
  QString toString() const;

 private:
  RoomSet* roomSet();

  RoomDao* m_roomDao;
  std::unique_ptr<RoomSet> m_roomSetPtr;
};

}  // namespace storage_cache_impl
