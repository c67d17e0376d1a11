#include "model_types/RoomSet.h"

#include "model_types/EntitySetAlgorithms.h"
#include "model_types/RecordText.h"

namespace {
using RoomSetAlgorithms = EntitySetAlgorithms<Room, qint64, &Room::roomId>;
}  // namespace

RoomSet::RoomSet(const QList<Room>& rooms) : m_rooms(rooms) {
  RoomSetAlgorithms::sortByPrimaryKeyAndRemoveDuplicates(&m_rooms);
}

void RoomSet::insert(const Room& room) {
  RoomSetAlgorithms::sortedInsert(&m_rooms, room);
}

void RoomSet::removeByRoomId(qint64 roomId) {
  RoomSetAlgorithms::removeByPrimaryKey(&m_rooms, roomId);
}

void RoomSet::removeByRoomIds(const QList<qint64>& roomIds) {
  RoomSetAlgorithms::removeByPrimaryKeys(&m_rooms, roomIds);
}

Room RoomSet::findByRoomId(qint64 roomId) const {
  return RoomSetAlgorithms::findByPrimaryKey(m_rooms, roomId);
}

FlatSet<qint64> RoomSet::roomIds() const {
  FlatSet<qint64> ids;
  for (const Room& room : m_rooms)
    ids.insert(room.roomId());  // ascending already: every insert appends
  return ids;
}

// A user's few rooms among a company's thousands are each found by id: looking every room up
// among the ids cost a pass over the company's rooms for each user a synchronisation deleted.
RoomSet RoomSet::roomsByRoomIds(const FlatSet<qint64>& roomIds) const {
  if (roomIds.size() * 16 >= m_rooms.size())
    return RoomSet(RoomSetAlgorithms::entitiesByPrimaryKeys(m_rooms, roomIds));
  QList<Room> rooms;
  for (const qint64 roomId : roomIds) {
    const Room room = findByRoomId(roomId);
    if (!room.isNull())
      rooms.append(room);
  }
  return RoomSet(rooms);
}

RoomSet RoomSet::roomsByRoomType(const RoomType& roomType) const {
  RoomSet result;
  for (const Room& room : m_rooms) {
    if (room.roomType() == roomType)
      result.insert(room);
  }
  return result;
}

QString RoomSet::toString() const {
  QStringList items;
  items.reserve(m_rooms.size());
  for (const Room& room : m_rooms)
    items.append(room.toString());
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + items.join(QLatin1String(", ")) +
         QLatin1Char(']');
}
