/*
 * Splits the model's already sorted list of my rooms into groups by section or by room type. Each
 * grouping is a single pass that appends, so the rooms of a group keep their relative order and no
 * further sorting is needed.
 */
#include "model/RoomSelector.h"

#include "model/Model.h"
#include "model/impl/MyRoomsOrder.h"


SortedRoomsBySection::SortedRoomsBySection() {
  // Each section starts with an empty list, so one without rooms is still present as a key.
  for (const RoomsSection& section : RoomsSection::all())
    m_roomIdsBySection.insert(section, {});
}

// Joins the groups in the order of RoomsSection::all(), not by time across groups: rooms 7
// (Group), 3 (Pinned), 9 (Group) come out with 7 and 9 side by side.
QList<qint64> SortedRoomsBySection::roomIds() const {
  QList<qint64> roomIds;
  for (const RoomsSection& section : RoomsSection::all())
    roomIds.append(m_roomIdsBySection.value(section));
  return roomIds;
}

SortedRoomsByRoomType::SortedRoomsByRoomType() {
  for (const RoomType& roomType : RoomType::all())
    m_roomIdsByRoomType.insert(roomType, {});
}

QList<qint64> SortedRoomsByRoomType::roomIds() const {
  QList<qint64> roomIds;
  for (const RoomType& roomType : RoomType::all())
    roomIds.append(m_roomIdsByRoomType.value(roomType));
  return roomIds;
}

QList<RoomSelector::RoomData> RoomSelector::mySortedByLastTextMessageCreationTimeRoomsData() const {
  return m_model->myRoomsOrder()->sortedRoomsData();
}

SortedRoomsBySection RoomSelector::mySortedByLastTextMessageCreationTimeRoomsByRoomsSection() const {
  SortedRoomsBySection sorted;
  for (const RoomData& data : mySortedByLastTextMessageCreationTimeRoomsData())
    sorted.m_roomIdsBySection[data.m_roomsSection].append(data.m_roomId);
  return sorted;
}

SortedRoomsByRoomType RoomSelector::mySortedByLastTextMessageCreationTimeRoomsByRoomType() const {
  SortedRoomsByRoomType sorted;
  for (const RoomData& data : mySortedByLastTextMessageCreationTimeRoomsData())
    sorted.m_roomIdsByRoomType[data.m_roomType].append(data.m_roomId);
  return sorted;
}
