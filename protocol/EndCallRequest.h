#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// This side ends, cancels or declines a call.
class EndCallRequest : public Request {
 public:
  EndCallRequest();
  EndCallRequest(int requestId, const QByteArray& callId);

  const QByteArray& callId() const { return m_callId; }

  ArgList toArgs() const override;
  static EndCallRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
};
