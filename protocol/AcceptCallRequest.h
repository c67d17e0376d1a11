#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// The callee accepts a ringing call.
class AcceptCallRequest : public Request {
 public:
  AcceptCallRequest();
  AcceptCallRequest(int requestId, const QByteArray& callId);

  const QByteArray& callId() const { return m_callId; }

  ArgList toArgs() const override;
  static AcceptCallRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
};
