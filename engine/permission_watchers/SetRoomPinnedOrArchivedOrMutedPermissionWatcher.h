#pragma once
// May the requester pin, archive or mute the room for himself? Any member. The answer is looked
// at again only when a membership of the room changes.
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class SetRoomPinnedOrArchivedOrMutedPermissionWatcher : public PermissionWatcher {
 public:
  SetRoomPinnedOrArchivedOrMutedPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                  QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 protected:
  void onEngineEvent(const EngineEvent& engineEvent) override;

 private:
  qint64 m_roomId;
};
