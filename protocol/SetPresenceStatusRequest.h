#pragma once

#include "model_types/PresenceStatus.h"
#include "protocol/Request.h"

// Sets the presence status the user chose for themself; the client sends only online statuses.
class SetPresenceStatusRequest : public Request {
 public:
  SetPresenceStatusRequest();
  SetPresenceStatusRequest(int requestId, const PresenceStatus& presenceStatus);

  const PresenceStatus& presenceStatus() const { return m_presenceStatus; }

  ArgList toArgs() const override;
  // A number that names no status reads as Undefined, after the enumeration's log line.
  static SetPresenceStatusRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  PresenceStatus m_presenceStatus = PresenceStatus::Undefined;
};
