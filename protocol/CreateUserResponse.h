#pragma once

#include "model_types/User.h"
#include "protocol/Response.h"

// The account as the server created it, with its new id; the null user with an error.
class CreateUserResponse : public Response {
 public:
  CreateUserResponse();
  CreateUserResponse(int requestId, const ResponseError& error, const User& createdUser);

  const User& createdUser() const { return m_createdUser; }

  ArgList toArgs() const override;
  // User bytes that cannot be read make the whole response null, its error included.
  static CreateUserResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  User m_createdUser;
};
