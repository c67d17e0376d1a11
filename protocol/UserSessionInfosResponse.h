#pragma once

#include "model_types/UserSessionInfoList.h"
#include "protocol/Response.h"

// The sessions of the user asked for.
class UserSessionInfosResponse : public Response {
 public:
  UserSessionInfosResponse();
  UserSessionInfosResponse(int requestId, const ResponseError& error, long long userId,
                           const UserSessionInfoList& userSessionInfos);

  long long userId() const { return m_userId; }
  const UserSessionInfoList& userSessionInfos() const { return m_userSessionInfos; }

  ArgList toArgs() const override;
  static UserSessionInfosResponse fromArgs(const ArgList& args);
  // The sessions show as their number only.
  QString toString() const override;

 private:
  long long m_userId = 0;
  UserSessionInfoList m_userSessionInfos;
};
