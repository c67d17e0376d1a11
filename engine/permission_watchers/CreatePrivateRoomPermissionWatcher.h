#pragma once
// May the requester open a private room with the user (-1: with no particular user)?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CreatePrivateRoomPermissionWatcher : public PermissionWatcher {
 public:
  CreatePrivateRoomPermissionWatcher(qint64 userId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // With no particular user, the requester and the server's basic sets alone; else his rooms too.
  DataKinds dataRead() const override;

 private:
  qint64 m_userId;
};
