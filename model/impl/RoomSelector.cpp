#include "model/RoomSelector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelation.h"

namespace {
RoomsSection sectionOf(const UserToRoomRelation& myRelation, const Room& room) {
  // A missing membership is neither archived nor pinned.
  if (!myRelation.isNull() && myRelation.properties().isArchived())
    return RoomsSection::Archived;
  if (!myRelation.isNull() && myRelation.properties().isPinned())
    return RoomsSection::Pinned;
  return room.roomType() == RoomType::Private ? RoomsSection::Private : RoomsSection::Group;
}
}  // namespace

SortedRoomsBySection::SortedRoomsBySection() {
  for (const RoomsSection& section : RoomsSection::all())
    m_roomIdsBySection.insert(section, {});
}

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
  QList<RoomData> sorted;
  const qint64 myUserId = m_model->myUserId();
  if (myUserId < 0)
    return sorted;
  Engine* engine = m_model->engine();
  const RoomSet rooms = engine->roomEngine()->roomsByUserId(myUserId);
  for (const Room& room : rooms) {
    const UserToRoomRelation myRelation =
        engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(myUserId, room.roomId());
    const TextMessage lastTextMessage = engine->textMessageEngine()->lastTopLevelTextMessageInRoom(room.roomId());
    qint64 sortUtcMillis = room.createdUtcMillis();
    if (!lastTextMessage.isNull())
      sortUtcMillis = qMax(sortUtcMillis, lastTextMessage.createdUtcMillis());
    const RoomData data{room.roomId(), sortUtcMillis, room.roomType(), sectionOf(myRelation, room)};
    // After every record of the same or a later time, so equal times keep ascending room ids.
    const auto place = std::upper_bound(sorted.cbegin(), sorted.cend(), data, [](const RoomData& a, const RoomData& b) {
      return a.m_sortUtcMillis > b.m_sortUtcMillis;
    });
    sorted.insert(place - sorted.cbegin(), data);
  }
  return sorted;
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
