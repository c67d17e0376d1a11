#pragma once
// May the requester give (isAdmin true) or take (false) the target's administrator role?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class SetUserAdminRolePermissionWatcher : public PermissionWatcher {
 public:
  SetUserAdminRolePermissionWatcher(qint64 targetUserId, qint64 requesterUserId, bool isAdmin, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }

 private:
  qint64 m_targetUserId;
  bool m_isAdmin;
};
