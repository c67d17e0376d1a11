#pragma once
// May the requester stream video on the room's intercom?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class IntercomStreamVideoPermissionWatcher : public PermissionWatcher {
 public:
  IntercomStreamVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
