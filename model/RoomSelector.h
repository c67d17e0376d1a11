#pragma once
// My rooms sorted by their latest activity, newest first, and grouped by section of the room list
// or by room type. The order is kept by the model and brought up to date on each call for the rooms
// that changed since the last.
#include <QList>
#include <QMap>
#include <QtGlobal>

#include "model/RoomsSection.h"
#include "model_types/RoomType.h"

class Model;

class SortedRoomsBySection {
 public:
  // Every section present, with an empty list.
  SortedRoomsBySection();

  // Section after section in the order of RoomsSection::all(), each in its list order.
  QList<qint64> roomIds() const;

  QMap<RoomsSection, QList<qint64>> m_roomIdsBySection;
};

class SortedRoomsByRoomType {
 public:
  // Every room type present, with an empty list.
  SortedRoomsByRoomType();

  // Type after type in the order of RoomType::all(), each in its list order.
  QList<qint64> roomIds() const;

  QMap<RoomType, QList<qint64>> m_roomIdsByRoomType;
};

class RoomSelector {
 public:
  struct RoomData {
    qint64 m_roomId;
    // The later of the creation times of the room and of its last top-level message.
    qint64 m_sortUtcMillis;
    RoomType m_roomType;
    RoomsSection m_roomsSection;
  };

  explicit RoomSelector(Model* model) : m_model(model) {}

  // Newest first; rooms of equal time in ascending room id order.
  QList<RoomData> mySortedByLastTextMessageCreationTimeRoomsData() const;
  SortedRoomsBySection mySortedByLastTextMessageCreationTimeRoomsByRoomsSection() const;
  SortedRoomsByRoomType mySortedByLastTextMessageCreationTimeRoomsByRoomType() const;

 private:
  Model* m_model;
};
