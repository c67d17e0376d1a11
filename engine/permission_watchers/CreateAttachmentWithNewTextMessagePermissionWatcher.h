#pragma once
// May the requester send files into the room (or a discussion of it) with a new message?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class CreateAttachmentWithNewTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  CreateAttachmentWithNewTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion, qint64 requesterUserId,
                                                      Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
  bool m_inDiscussion;
};
