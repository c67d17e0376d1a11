#pragma once
// May the requester delete the text message? Its author while he may edit there, the room's
// moderators and active administrators.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class DeleteTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  DeleteTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
};
