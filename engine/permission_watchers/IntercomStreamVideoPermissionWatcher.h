#pragma once
// May the requester stream video on the room's intercom?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class IntercomStreamVideoPermissionWatcher : public PermissionWatcher {
 public:
  IntercomStreamVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
};
