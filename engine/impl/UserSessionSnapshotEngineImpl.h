#pragma once
#include "engine/UserSessionSnapshotEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

class UserSessionSnapshotEngineImpl : public UserSessionSnapshotEngine {
  Q_OBJECT

 public:
  UserSessionSnapshotEngineImpl(Storage* storage, Engine* engine);

  QList<UserSessionSnapshot> takeAllUserSessionSnapshots() override;
  void syncUserSessionSnapshots(const QList<UserSessionSnapshot>& snapshots) override;
  void setUserSessionSnapshot(const UserSessionSnapshot& snapshot) override;
  void deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) override;

 signals:
  // Never emitted: snapshots are not announced.
  void engineEvent(const EngineEvent& event);

 private:
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
