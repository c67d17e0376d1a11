#pragma once
// May the requester nudge the members of the room?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanSendNudgePermissionWatcher : public PermissionWatcher {
 public:
  CanSendNudgePermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
