#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Starts a call to one user in one room. The call id is the 16-byte RFC 4122 form of a random
// UUID made by the caller; it travels and is kept exactly as given.
class StartCallRequest : public Request {
 public:
  StartCallRequest();
  StartCallRequest(int requestId, const QByteArray& callId, long long roomId, long long calleeUserId);

  const QByteArray& callId() const { return m_callId; }
  long long roomId() const { return m_roomId; }
  long long calleeUserId() const { return m_calleeUserId; }

  ArgList toArgs() const override;
  static StartCallRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_callId;
  long long m_roomId = 0;
  long long m_calleeUserId = 0;
};
