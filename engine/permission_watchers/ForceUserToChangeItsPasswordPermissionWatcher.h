#pragma once
// May the requester force another user to change his password at the next login?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class ForceUserToChangeItsPasswordPermissionWatcher : public PermissionWatcher {
 public:
  ForceUserToChangeItsPasswordPermissionWatcher(qint64 targetUserId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }

 private:
  qint64 m_targetUserId;
};
