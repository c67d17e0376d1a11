#pragma once

#include "protocol/Request.h"

#include <QString>

// Registers this device's VoIP push token with the server. The token is a credential of the
// device: the debug text shows its length only.
class SetVoIPDeviceTokenRequest : public Request {
 public:
  SetVoIPDeviceTokenRequest();
  SetVoIPDeviceTokenRequest(int requestId, const QString& voIPDeviceToken);

  const QString& voIPDeviceToken() const { return m_voIPDeviceToken; }

  ArgList toArgs() const override;
  static SetVoIPDeviceTokenRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_voIPDeviceToken;
};
