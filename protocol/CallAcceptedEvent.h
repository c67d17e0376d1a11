#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// The callee accepted the call.
class CallAcceptedEvent : public NetworkMessage {
 public:
  CallAcceptedEvent();
  explicit CallAcceptedEvent(const QByteArray& callId);

  const QByteArray& callId() const { return m_callId; }

  ArgList toArgs() const override;
  static CallAcceptedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
};
