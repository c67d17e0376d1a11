#pragma once

#include "engine/RoomEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

class RoomEngineImpl : public RoomEngine {
  Q_OBJECT

 public:
  RoomEngineImpl(Storage* storage, Engine* engine);

  qint64 nextRoomId() override;
  void createRoom(const Room& room, const UserToRoomRelationSet& userToRoomRelations) override;
  void createPrivateRoom(qint64 userId1, qint64 userId2) override;
  void updateRoom(const Room& room) override;
  void deleteRoomByRoomId(qint64 roomId) override;
  void deleteRoomsByRoomIds(const QList<qint64>& roomIds) override;
  void clearChatHistory(qint64 roomId, const TimeRange& timeRange) override;
  Room findRoomByRoomId(qint64 roomId) const override;
  Room findPrivateRoomByUserIds(qint64 userId1, qint64 userId2) const override;
  RoomSet roomsByRoomIds(const FlatSet<qint64>& roomIds) const override;
  RoomSet roomsByUserId(qint64 userId) const override;
  RoomSet roomsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const override;
  FlatSet<qint64> roomIdsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const override;
  RoomSet allRooms() const override;
  bool isUserInRoom(qint64 userId, qint64 roomId) const override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  struct LeavingRoom;
  void deleteTransferTasks(const FlatSet<qint64>& attachmentIds);
  // What the room holds, with its events; the room's row stays.
  void deleteWhatTheRoomHolds(qint64 roomId, const FlatSet<qint64>& attachmentIds);
  // The rows of the rooms, then each room's event once its row is gone.
  void deleteRoomRows(const QList<LeavingRoom>& leaving);
  // The event of each room whose row is gone; a row still there is reported unless the deletion
  // of the rows failed on the way.
  void announceDeletedRooms(const QList<LeavingRoom>& leaving, bool isEveryRowDeleted);

  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
