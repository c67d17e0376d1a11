#pragma once
// May the requester manage the public room he belongs to (rename it, change its options, add
// users)? Its moderators and active administrators who are members.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class ModeratePublicRoomPermissionWatcher : public PermissionWatcher {
 public:
  ModeratePublicRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
};
