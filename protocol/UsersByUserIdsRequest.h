#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Fetches the records of users by id: the synchronisation controller for new or changed users, the
// user search cache for a user it lacks.
class UsersByUserIdsRequest : public Request {
 public:
  UsersByUserIdsRequest();
  UsersByUserIdsRequest(int requestId, const FlatSet<long long>& userIds);

  // Ascending, without repeats.
  const FlatSet<long long>& userIds() const { return m_userIds; }

  ArgList toArgs() const override;
  // The ids are sorted and their repeats dropped.
  static UsersByUserIdsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  FlatSet<long long> m_userIds;
};
