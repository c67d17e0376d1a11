#pragma once

#include "protocol/Response.h"

// The id of the changed message, or -1 with the error.
class UpdateTextMessageResponse : public Response {
 public:
  UpdateTextMessageResponse();
  UpdateTextMessageResponse(int requestId, const ResponseError& error);
  UpdateTextMessageResponse(int requestId, const ResponseError& error, long long updatedTextMessageId);

  // -1 when there is none.
  long long updatedTextMessageId() const { return m_updatedTextMessageId; }

  ArgList toArgs() const override;
  static UpdateTextMessageResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_updatedTextMessageId = -1;
};
