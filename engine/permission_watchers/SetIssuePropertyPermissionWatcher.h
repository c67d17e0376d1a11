#pragma once
// May the requester change the status, type, priority or assignees of the issue? Whoever may
// edit the message, its author, its assignees, and members with the right over unrelated issues.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class SetIssuePropertyPermissionWatcher : public PermissionWatcher {
 public:
  SetIssuePropertyPermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
};
