#pragma once
// May the requester pause or resume the upload of the attachment? Whoever may attach or send
// files where its message is.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class UploadAttachmentPermissionWatcher : public PermissionWatcher {
 public:
  UploadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  DataKinds dataRead() const override { return AllData; }

 private:
  qint64 m_attachmentId;
};
