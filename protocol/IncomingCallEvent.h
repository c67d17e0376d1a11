#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// Another user calls this user in a room; the call id is the caller's, kept as received.
class IncomingCallEvent : public NetworkMessage {
 public:
  IncomingCallEvent();
  IncomingCallEvent(const QByteArray& callId, long long roomId, long long callerUserId);

  const QByteArray& callId() const { return m_callId; }
  long long roomId() const { return m_roomId; }
  long long callerUserId() const { return m_callerUserId; }

  ArgList toArgs() const override;
  static IncomingCallEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
  long long m_roomId = 0;
  long long m_callerUserId = 0;
};
