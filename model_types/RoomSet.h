#pragma once
// Rooms ordered by id ascending, one room per id. Copies share the list until one of them changes.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/Room.h"

class RoomSet {
 public:
  RoomSet() = default;
  // Sorts by id; of rooms with the same id one survives, which one is undefined.
  RoomSet(const QList<Room>& rooms);

  // A room with the same id is replaced as a whole.
  void insert(const Room& room);
  void removeByRoomId(qint64 roomId);
  // As removeByRoomId of each in turn, in one pass.
  void removeByRoomIds(const QList<qint64>& roomIds);
  // The room with the id, or the null room.
  Room findByRoomId(qint64 roomId) const;

  FlatSet<qint64> roomIds() const;
  // Ids that no room has are ignored.
  RoomSet roomsByRoomIds(const FlatSet<qint64>& roomIds) const;
  RoomSet roomsByRoomType(const RoomType& roomType) const;

  const QList<Room>& list() const { return m_rooms; }
  qsizetype size() const { return m_rooms.size(); }
  bool isEmpty() const { return m_rooms.isEmpty(); }
  const Room& at(qsizetype index) const { return m_rooms.at(index); }
  QList<Room>::const_iterator begin() const { return m_rooms.cbegin(); }
  QList<Room>::const_iterator end() const { return m_rooms.cend(); }

  QString toString() const;

  bool operator==(const RoomSet& other) const { return m_rooms == other.m_rooms; }
  bool operator!=(const RoomSet& other) const { return !(m_rooms == other.m_rooms); }

 private:
  QList<Room> m_rooms;
};
