#pragma once

#include <QMap>

#include "model_types/PresenceStatus.h"
#include "protocol/NetworkMessage.h"

// The server announces new presence statuses by user id; users outside the map keep theirs.
class PresenceStatusChangedEvent : public NetworkMessage {
 public:
  PresenceStatusChangedEvent();
  explicit PresenceStatusChangedEvent(const QMap<long long, PresenceStatus>& presenceStatuses);

  const QMap<long long, PresenceStatus>& presenceStatuses() const { return m_presenceStatuses; }

  ArgList toArgs() const override;
  static PresenceStatusChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QMap<long long, PresenceStatus> m_presenceStatuses;
};
