#pragma once
// May the requester open the discussion under the top-level message? A member may open one that
// exists, and start one where he may write into discussions.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class OpenDiscussionPermissionWatcher : public PermissionWatcher {
 public:
  OpenDiscussionPermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
};
