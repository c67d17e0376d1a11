#pragma once
// Is the requester an active administrator? Guards every administrator-only action.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class AdminActionPermissionWatcher : public PermissionWatcher {
 public:
  AdminActionPermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }
};
