#pragma once
// May the requester create a public room? Active users with the right to, and active
// administrators.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CreatePublicRoomPermissionWatcher : public PermissionWatcher {
 public:
  CreatePublicRoomPermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }
};
