/*
 * The base class holds the requester and engine, and its default dataRead() applies here, so
 * events that change only attachments cause no new evaluation.
 */
#pragma once
// May the requester record the room's meetings?
#include <QtGlobal>

#include "engine/permission_watchers/PermissionWatcher.h"

class RecordVoiceMeetingsPermissionWatcher : public PermissionWatcher {
 public:
  RecordVoiceMeetingsPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine, QObject* parent);

  PermissionWatcher* clone(QObject* parent) const override;
  Permission determinePermission() const override;

 private:
  qint64 m_roomId;
};
