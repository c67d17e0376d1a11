#pragma once

#include "protocol/Response.h"

// The outcome of a DeleteTextMessageRequest.
class DeleteTextMessageResponse : public Response {
 public:
  DeleteTextMessageResponse();
  DeleteTextMessageResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static DeleteTextMessageResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
