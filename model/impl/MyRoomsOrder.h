#pragma once
// My rooms in the order of the room list, kept by the model across reads: each room's record is
// read once and then updated from the engine's announcements for the rooms they name, so that a
// read after a change costs the rooms that changed, not every room and its last message again.
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <map>

#include "model/RoomSelector.h"

class EngineEvent;
class Model;
class Room;
class TextMessage;
class UserToRoomRelation;

namespace model_impl {

class MyRoomsOrder : public QObject {
 public:
  explicit MyRoomsOrder(Model* model);

  // Newest first; rooms of equal time in ascending room id order.
  QList<RoomSelector::RoomData> sortedRoomsData();

  // How many rooms' records were read from the engine since the start, for the tests of its cost.
  qint64 roomReadCount() const { return m_roomReadCount; }

 private:
  struct Entry {
    RoomSelector::RoomData m_data{-1, 0, RoomType::Public, RoomsSection::Group};
    qint64 m_roomCreatedUtcMillis = 0;
    // The room's last top-level message; -1 when it has none.
    qint64 m_lastTextMessageId = -1;
  };
  // Descending time, then ascending room id.
  struct Key {
    qint64 m_sortUtcMillis;
    qint64 m_roomId;
    bool operator<(const Key& other) const {
      if (m_sortUtcMillis != other.m_sortUtcMillis)
        return m_sortUtcMillis > other.m_sortUtcMillis;
      return m_roomId < other.m_roomId;
    }
  };

  void onEngineEvent(const EngineEvent& event);
  void onTextMessageCreated(const TextMessage& textMessage);
  void onTextMessageChanged(const TextMessage& textMessage);
  void markRoomChanged(qint64 roomId);
  void rebuild(qint64 myUserId);
  void readChangedRooms();
  void readRoom(qint64 roomId);
  // Reads the room's last top-level message.
  Entry readEntry(const Room& room, const UserToRoomRelation& myRelation);
  void put(const Entry& entry);
  void take(qint64 roomId);

  Model* m_model;
  bool m_isStale = true;
  qint64 m_myUserId = -1;
  QHash<qint64, Entry> m_entries;
  std::map<Key, RoomSelector::RoomData> m_order;
  QSet<qint64> m_changedRoomIds;
  qint64 m_roomReadCount = 0;
};

}  // namespace model_impl
