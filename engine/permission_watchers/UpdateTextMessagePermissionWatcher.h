#pragma once
// May the requester edit the text message, or change its type to the one given? Its author while
// he may edit there, the room's moderators and active administrators; a new type must differ
// from the current one and needs the right to create messages of that type.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"
#include "model_types/TextMessageType.h"

class UpdateTextMessagePermissionWatcher : public PermissionWatcher {
 public:
  // An edit that keeps the type.
  UpdateTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine, QObject* parent);
  UpdateTextMessagePermissionWatcher(qint64 textMessageId, const TextMessageType& newTextMessageType,
                                     qint64 requesterUserId, Engine* engine, QObject* parent);

  // Always of the form with a type: the clone of a watcher built without one checks a change to
  // Regular.
  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
  bool m_hasNewTextMessageType;
  TextMessageType m_newTextMessageType;  // Regular when none was given
};
