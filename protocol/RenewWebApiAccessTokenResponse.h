#pragma once

#include "protocol/Response.h"

#include <QByteArray>

// The new web API token of the user named in the request. Carries no error element. The token
// is the user's secret: the debug text leaves it out and a failed read never logs its bytes.
class RenewWebApiAccessTokenResponse : public Response {
 public:
  RenewWebApiAccessTokenResponse();
  RenewWebApiAccessTokenResponse(int requestId, const QByteArray& webApiAccessToken);

  // Opaque bytes of the server's choosing.
  const QByteArray& webApiAccessToken() const { return m_webApiAccessToken; }

  ArgList toArgs() const override;
  static RenewWebApiAccessTokenResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_webApiAccessToken;
};
