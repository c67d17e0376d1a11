#pragma once
// May the requester remove the user from the public room? Moderators may remove anyone, members
// themselves when the room lets them; nobody removes the last moderator.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class RemoveUserFromPublicRoomPermissionWatcher : public PermissionWatcher {
 public:
  RemoveUserFromPublicRoomPermissionWatcher(qint64 userId, qint64 roomId, qint64 requesterUserId, Engine* engine,
                                            QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};
