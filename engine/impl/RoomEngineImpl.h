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
  void deleteTransferTasks(const FlatSet<qint64>& attachmentIds);

  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
