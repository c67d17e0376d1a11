#pragma once

#include "protocol/Response.h"

#include "model_types/UserList.h"

// The users that match a search phrase, in the server's order. The error is not on the wire: a
// response read from it never has one. No user read from the wire holds a password hash.
class SearchUserResponse : public Response {
 public:
  SearchUserResponse();
  SearchUserResponse(int requestId, const UserList& foundUsers);

  const UserList& foundUsers() const { return m_foundUsers; }

  ArgList toArgs() const override;
  // A user list that cannot be read makes the null response.
  static SearchUserResponse fromArgs(const ArgList& args);
  // The number of users only.
  QString toString() const override;

 private:
  UserList m_foundUsers;
};
