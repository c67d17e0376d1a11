#pragma once
// May the requester make a new public room from this one? A member who may create public rooms
// may.
#include <QtGlobal>

#include "engine/permission_watchers/CreatePublicRoomPermissionWatcher.h"

class ClonePublicRoomPermissionWatcher : public CreatePublicRoomPermissionWatcher {
 public:
  ClonePublicRoomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The room and the membership too.
  DataKinds dataRead() const override { return PermissionWatcher::dataRead(); }
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
};
