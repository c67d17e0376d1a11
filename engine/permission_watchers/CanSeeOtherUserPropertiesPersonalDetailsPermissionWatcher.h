#pragma once
// May the requester see the personal details of one user? Note the order: requester first.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher : public PermissionWatcher {
 public:
  CanSeeOtherUserPropertiesPersonalDetailsPermissionWatcher(qint64 requesterUserId, qint64 targetUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }

 private:
  qint64 m_targetUserId;
};
