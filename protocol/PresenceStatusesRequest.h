#pragma once

#include "core/prime/FlatSet.h"
#include "protocol/Request.h"

// Asks for the presence statuses of users: with no ids right after login, with one id for each
// user the client model learns of later.
class PresenceStatusesRequest : public Request {
 public:
  PresenceStatusesRequest();
  PresenceStatusesRequest(int requestId, const FlatSet<long long>& userIds);

  const FlatSet<long long>& userIds() const { return m_userIds; }

  // Always writes the id list, also an empty one.
  ArgList toArgs() const override;
  // The id list is optional: a list that ends after the request id reads with no ids.
  static PresenceStatusesRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  FlatSet<long long> m_userIds;
};
