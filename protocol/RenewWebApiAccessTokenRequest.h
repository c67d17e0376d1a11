#pragma once

#include "protocol/Request.h"

// Gives a user a new token for the server's web API; the user's old token stops being valid.
class RenewWebApiAccessTokenRequest : public Request {
 public:
  RenewWebApiAccessTokenRequest();
  RenewWebApiAccessTokenRequest(int requestId, long long targetUserId, long long expireUtcInMillis);

  long long targetUserId() const { return m_targetUserId; }
  // The client always sends -1 and leaves the expiry to the server.
  long long expireUtcInMillis() const { return m_expireUtcInMillis; }

  ArgList toArgs() const override;
  static RenewWebApiAccessTokenRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_targetUserId = 0;
  long long m_expireUtcInMillis = 0;
};
