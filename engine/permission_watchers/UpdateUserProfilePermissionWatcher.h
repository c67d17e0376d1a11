#pragma once
// May the requester edit the target's profile and picture?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class UpdateUserProfilePermissionWatcher : public PermissionWatcher {
 public:
  UpdateUserProfilePermissionWatcher(qint64 targetUserId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_targetUserId;
};
