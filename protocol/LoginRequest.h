#pragma once

#include "protocol/Request.h"

#include "model_types/ClientType.h"

#include <QString>

// Logs in when the init-connection response asks for it. The connection sends the client type
// of this build (ClientType::currentType(), LinuxDesktop here) and the push-notification device
// token it has, which on this platform is none.
class LoginRequest : public Request {
 public:
  LoginRequest();
  LoginRequest(int requestId, const QString& userName, const QString& password, const ClientType& clientType,
               const QString& clientDeviceToken, bool isClientSignedByProductionCertificate);

  const QString& userName() const { return m_userName; }
  // Travels in plain text inside the TLS connection; never printed or logged.
  const QString& password() const { return m_password; }
  const ClientType& clientType() const { return m_clientType; }
  // Empty when the client has no push-notification token.
  const QString& clientDeviceToken() const { return m_clientDeviceToken; }
  // True when the token belongs to the production push environment.
  bool isClientSignedByProductionCertificate() const { return m_isClientSignedByProductionCertificate; }

  ArgList toArgs() const override;
  // Client type and token are read only from a list of five or more elements, the production flag
  // only from six or more (true when absent).
  static LoginRequest fromArgs(const ArgList& args);
  // Leaves the password out and masks the device token, showing its length only.
  QString toString() const override;

 private:
  QString m_userName;
  QString m_password;
  ClientType m_clientType = ClientType::Unknown;
  QString m_clientDeviceToken;
  bool m_isClientSignedByProductionCertificate = false;
};
