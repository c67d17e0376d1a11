#pragma once
// Does the requester get the task board?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class UiCanSeeTaskBoardPermissionWatcher : public PermissionWatcher {
 public:
  UiCanSeeTaskBoardPermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }
};
