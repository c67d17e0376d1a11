#pragma once
// May the requester leave the public room by himself? Used inside the rules of other watchers.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanUserSelfRemoveFromRoomPermissionWatcher : public PermissionWatcher {
 public:
  CanUserSelfRemoveFromRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
};
