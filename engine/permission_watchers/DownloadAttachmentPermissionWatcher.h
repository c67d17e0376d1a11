#pragma once
// May the requester download the attachments (save them, pause, resume or cancel their
// download)? A member of each attachment's room.
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "engine/permission_watchers/PermissionWatcher.h"

class DownloadAttachmentPermissionWatcher : public PermissionWatcher {
 public:
  // An empty set is granted.
  DownloadAttachmentPermissionWatcher(const FlatSet<qint64>& attachmentIds, qint64 requesterUserId, Engine* engine,
                                      QObject* parent);
  DownloadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  // The first denial in ascending order of ids, else a grant.
  Permission determinePermission() const override;
  DataKinds dataRead() const override { return AllData; }
  Permission determinePermission(qint64 attachmentId) const;

 private:
  FlatSet<qint64> m_attachmentIds;
};
