#pragma once
// May the requester use the room's intercom for at least one of its functions?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanUseIntercomPermissionWatcher : public PermissionWatcher {
 public:
  CanUseIntercomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
