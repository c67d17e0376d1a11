#pragma once

#include "protocol/Response.h"

// Answers SetUserNameRequest: the sender reports success or the error's text itself.
class SetUserNameResponse : public Response {
 public:
  SetUserNameResponse();
  SetUserNameResponse(int requestId, const ResponseError& error, long long userId);

  // The account that was changed; senders go by the id they asked about.
  long long userId() const { return m_userId; }

  ArgList toArgs() const override;
  static SetUserNameResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
};
