#pragma once

#include <QMap>

#include "model_types/PresenceStatus.h"
#include "protocol/Response.h"

// Presence statuses by user id, a partial update: users outside the map keep their status. The
// client applies it like PresenceStatusChangedEvent, whatever request it answers. The error is not
// on the wire.
class PresenceStatusesResponse : public Response {
 public:
  PresenceStatusesResponse();
  PresenceStatusesResponse(int requestId, const QMap<long long, PresenceStatus>& presenceStatuses);

  const QMap<long long, PresenceStatus>& presenceStatuses() const { return m_presenceStatuses; }

  ArgList toArgs() const override;
  static PresenceStatusesResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QMap<long long, PresenceStatus> m_presenceStatuses;
};
