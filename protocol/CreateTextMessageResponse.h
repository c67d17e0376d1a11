#pragma once

#include "protocol/Response.h"

// The id that the server gave a posted message, or -1 with the error.
class CreateTextMessageResponse : public Response {
 public:
  CreateTextMessageResponse();
  // The id is -1.
  CreateTextMessageResponse(int requestId, const ResponseError& error);
  CreateTextMessageResponse(int requestId, const ResponseError& error, long long createdTextMessageId);
  CreateTextMessageResponse(int requestId, long long createdTextMessageId);

  // -1 when there is none.
  long long createdTextMessageId() const { return m_createdTextMessageId; }

  ArgList toArgs() const override;
  static CreateTextMessageResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_createdTextMessageId = -1;
};
