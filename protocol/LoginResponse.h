#pragma once

#include "protocol/LoginResponseStatus.h"
#include "protocol/Response.h"

#include <QByteArray>
#include <QMetaType>

// The outcome of a login and, on success, the new session. The error is not on the wire: a
// failure travels as its status.
class LoginResponse : public Response {
 public:
  LoginResponse();
  LoginResponse(int requestId, const ResponseError& error);
  LoginResponse(int requestId, const LoginResponseStatus& status, const QByteArray& userSessionId, long long userId,
                bool isCloudModeEnabled);

  const LoginResponseStatus& status() const { return m_status; }
  // Kept by the client for the init-connection request of its next connection.
  const QByteArray& userSessionId() const { return m_userSessionId; }
  long long userId() const { return m_userId; }
  bool isCloudModeEnabled() const { return m_isCloudModeEnabled; }

  ArgList toArgs() const override;
  // The user id is -1 and cloud mode off when the list ends after the session id.
  static LoginResponse fromArgs(const ArgList& args);
  // Masks the session id, showing its length only.
  QString toString() const override;

 private:
  LoginResponseStatus m_status = LoginResponseStatus::UnknownError;
  QByteArray m_userSessionId;
  long long m_userId = 0;
  bool m_isCloudModeEnabled = false;
};

Q_DECLARE_METATYPE(LoginResponse)
