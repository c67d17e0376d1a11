#pragma once
// May the requester attach files to the existing text message? Its author while he may edit and
// attach there, the room's moderators and active administrators.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CreateAttachmentForExistingTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  CreateAttachmentForExistingTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine,
                                                          QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
};
