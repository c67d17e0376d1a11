#pragma once
// May the requester renew the web API access token of the target user?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CanRenewWebApiAccessTokenPermissionWatcher : public PermissionWatcher {
 public:
  CanRenewWebApiAccessTokenPermissionWatcher(qint64 targetUserId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }

 private:
  qint64 m_targetUserId;
};
