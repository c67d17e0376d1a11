#pragma once

#include "protocol/Request.h"

#include <QByteArray>

// Sent after the handshake: resumes the session of the id kept from the last login, or asks the
// server what to do when the client has none.
class InitConnectionRequest : public Request {
 public:
  InitConnectionRequest();
  // An empty session id when the client has none.
  InitConnectionRequest(int requestId, const QByteArray& userSessionId);

  const QByteArray& userSessionId() const { return m_userSessionId; }

  ArgList toArgs() const override;
  static InitConnectionRequest fromArgs(const ArgList& args);
  // Masks the session id, showing its length only.
  QString toString() const override;

 private:
  QByteArray m_userSessionId;
};
