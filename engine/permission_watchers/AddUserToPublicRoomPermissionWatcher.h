#pragma once
// May the requester add the user to the public room? Whoever may moderate the room or add himself
// to it (an active administrator, or anybody where the room lets users join by themselves) may add
// anyone who is not a member yet.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class AddUserToPublicRoomPermissionWatcher : public PermissionWatcher {
 public:
  AddUserToPublicRoomPermissionWatcher(qint64 userId, qint64 roomId, qint64 requesterUserId, Engine* engine,
                                       QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};
