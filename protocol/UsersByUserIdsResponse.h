#pragma once

#include "protocol/Response.h"

#include "model_types/UserSet.h"

// The records of the users asked for, ascending by id. The error is not on the wire: a response
// read from it never has one. No user read from the wire holds a password hash.
class UsersByUserIdsResponse : public Response {
 public:
  UsersByUserIdsResponse();
  UsersByUserIdsResponse(int requestId, const UserSet& users);

  const UserSet& users() const { return m_users; }

  ArgList toArgs() const override;
  // A user list that cannot be read makes the null response.
  static UsersByUserIdsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserSet m_users;
};
