#pragma once
// May the requester rename, move or delete the attachment? The author of its message while he
// may attach there, the room's moderators and active administrators.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class RenameOrDeleteAttachmentPermissionWatcher : public PermissionWatcher {
 public:
  RenameOrDeleteAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId, Engine* engine,
                                            QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  DataKinds dataRead() const override { return AllData; }

 private:
  qint64 m_attachmentId;
};
