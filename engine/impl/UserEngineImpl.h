#pragma once
#include "engine/UserEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

class UserEngineImpl : public UserEngine {
  Q_OBJECT

 public:
  // How long a server waits before it removes an account marked for deletion.
  static constexpr int kDelayedDeletionMillis = 1000;

  UserEngineImpl(Storage* storage, Engine* engine);

  qint64 nextUserId() override;
  void createUser(const User& user) override;
  void updateUser(const User& user) override;
  void deleteUserByUserId(qint64 userId) override;
  void deleteUsersByUserIds(const QList<qint64>& userIds) override;
  UserSet allUsers() const override;
  User findUserByUserId(qint64 userId) const override;
  User findUserByUserName(const QString& userName) const override;
  User findUserByEmailAddress(const QString& emailAddress) const override;
  UserSet usersByUserIds(const FlatSet<qint64>& userIds) const override;
  UserSet usersByRoomId(qint64 roomId) const override;
  FlatSet<qint64> userIdsByRoomId(qint64 roomId) const override;
  FlatSet<qint64> usersToNotifyAboutUserEvent(qint64 userId) const override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  struct LeavingUser;
  // What hangs on the user, with its events; the user's row stays.
  FlatSet<qint64> deleteWhatHangsOnUser(qint64 userId);
  // The rows of the users, then each user's event once its row is gone.
  void deleteUserRows(const QList<LeavingUser>& leaving);
  // The event of each user whose row is gone; a row still there is reported unless the deletion
  // of the rows failed on the way.
  void announceDeletedUsers(const QList<LeavingUser>& leaving, bool isEveryRowDeleted);

  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
