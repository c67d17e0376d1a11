#pragma once

#include "core/prime/FlatSet.h"
#include "protocol/Request.h"

// Asks for small pictures of users found by the server's user search, whom the client does not
// hold locally.
class UserThumbnailsRequest : public Request {
 public:
  UserThumbnailsRequest();
  UserThumbnailsRequest(int requestId, const FlatSet<long long>& userIds);

  const FlatSet<long long>& userIds() const { return m_userIds; }

  ArgList toArgs() const override;
  static UserThumbnailsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  FlatSet<long long> m_userIds;
};
