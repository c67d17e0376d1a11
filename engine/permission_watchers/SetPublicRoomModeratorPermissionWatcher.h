#pragma once
// May the requester give the moderator role to a member of the public room (isModerator true)
// or take it away (false)?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class SetPublicRoomModeratorPermissionWatcher : public PermissionWatcher {
 public:
  SetPublicRoomModeratorPermissionWatcher(qint64 roomId, qint64 targetUserId, bool isModerator,
                                          qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
  qint64 m_targetUserId;
  bool m_isModerator;
};
