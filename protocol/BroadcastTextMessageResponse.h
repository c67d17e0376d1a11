#pragma once

#include "protocol/Response.h"

// The outcome of a BroadcastTextMessageRequest.
class BroadcastTextMessageResponse : public Response {
 public:
  BroadcastTextMessageResponse();
  BroadcastTextMessageResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static BroadcastTextMessageResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
