#pragma once
// May the requester join the public room by himself? Used inside the rules of other watchers.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanUserSelfAddToRoomPermissionWatcher : public PermissionWatcher {
 public:
  CanUserSelfAddToRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
