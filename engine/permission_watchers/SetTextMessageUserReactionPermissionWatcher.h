#pragma once
// May the requester react to the text message with an emoji?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class SetTextMessageUserReactionPermissionWatcher : public PermissionWatcher {
 public:
  SetTextMessageUserReactionPermissionWatcher(qint64 textMessageId, qint64 requesterUserId, Engine* engine,
                                              QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_textMessageId;
};
