#pragma once
// May the requester see who read a message of the room, in the main thread or in a discussion?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class UiCanSeeWhoReadTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  UiCanSeeWhoReadTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
  bool m_inDiscussion;
};
