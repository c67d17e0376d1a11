#pragma once

#include "protocol/CallEndReason.h"
#include "protocol/NetworkMessage.h"

#include <QByteArray>

// The server ended the call, for the reason it gives.
class CallEndedEvent : public NetworkMessage {
 public:
  CallEndedEvent();
  CallEndedEvent(const QByteArray& callId, CallEndReason reason);

  const QByteArray& callId() const { return m_callId; }
  CallEndReason reason() const { return m_reason; }

  ArgList toArgs() const override;
  // A reason outside the enumeration reads as Failed, after a critical log line.
  static CallEndedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
  CallEndReason m_reason = CallEndReason::Failed;
};
