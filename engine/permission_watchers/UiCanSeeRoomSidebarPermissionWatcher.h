/*
 * Binds the base class's watching to one fixed room, whose id both the rule and each clone take
 * over from m_roomId.
 */
#pragma once
// Does the requester get the room's sidebar?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class UiCanSeeRoomSidebarPermissionWatcher : public PermissionWatcher {
 public:
  UiCanSeeRoomSidebarPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
