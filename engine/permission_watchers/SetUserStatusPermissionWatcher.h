#pragma once
// May the requester move the target's account from one of the allowed statuses to newStatus
// (suspend, resume, delete, cancel deletion)?
#include <QList>
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"
#include "model_types/UserStatus.h"

class SetUserStatusPermissionWatcher : public PermissionWatcher {
 public:
  SetUserStatusPermissionWatcher(qint64 targetUserId, const QList<UserStatus>& allowedStatuses,
                                 const UserStatus& newStatus, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // The users it names and the server's basic sets alone.
  DataKinds dataRead() const override { return UserData | ServerPropertyData; }

 private:
  qint64 m_targetUserId;
  QList<UserStatus> m_allowedStatuses;
  UserStatus m_newStatus;
};
