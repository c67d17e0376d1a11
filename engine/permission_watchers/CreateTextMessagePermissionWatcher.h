#pragma once
// May the requester write a message of the type into the room's main thread or a discussion?
// Issues and meetings need their own rights besides the right to write.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"
#include "model_types/TextMessageType.h"

class CreateTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  // A Regular message.
  CreateTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion, qint64 requesterUserId, Engine* engine,
                                     QObject* parent);
  CreateTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion, const TextMessageType& textMessageType,
                                     qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;
  // Of the memberships, the requester's of the room alone.
  bool readsMembership(qint64 userId, qint64 roomId) const override {
    return userId == requesterUserId() && roomId == m_roomId;
  }

 private:
  qint64 m_roomId;
  bool m_inDiscussion;
  TextMessageType m_textMessageType;
};
