#pragma once
// May the requester call the members of the room? In a private room the other member must be
// able to listen and talk as well.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanCallPermissionWatcher : public PermissionWatcher {
 public:
  CanCallPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, those of the room: in a public room the requester's alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override;

 private:
  qint64 m_roomId;
};
