#pragma once
#include "engine/UserToRoomRelationEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

class UserToRoomRelationEngineImpl : public UserToRoomRelationEngine {
  Q_OBJECT

 public:
  UserToRoomRelationEngineImpl(Storage* storage, Engine* engine);

  void createUserToRoomRelation(const UserToRoomRelation& relation) override;
  void createUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  void updateUserToRoomRelation(const UserToRoomRelation& relation) override;
  void updateUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  void deleteUserToRoomRelationsByUserId(qint64 userId) override;
  void deleteUserToRoomRelationsByRoomId(qint64 roomId) override;
  void deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  void deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  FlatSet<qint64> roomIdsByUserId(qint64 userId) const override;
  FlatSet<qint64> userIdsByRoomId(qint64 roomId) const override;
  FlatSet<qint64> userIdsByMutualRooms(qint64 userId) const override;
  UserToRoomRelation findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) const override;
  UserToRoomRelationSet userToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) const override;
  UserToRoomRelationSet userToRoomRelationsByUserId(qint64 userId) const override;
  UserToRoomRelationSet userToRoomRelationsByRoomId(qint64 roomId) const override;
  FlatSet<qint64> moderatorUserIdsByRoomId(qint64 roomId) const override;
  UserToRoomRelationSet allUserToRoomRelations() const override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
