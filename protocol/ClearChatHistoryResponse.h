#pragma once

#include "protocol/Response.h"

// The outcome of a ClearChatHistoryRequest; on its arrival the client clears its own copy of the
// history.
class ClearChatHistoryResponse : public Response {
 public:
  ClearChatHistoryResponse();
  ClearChatHistoryResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static ClearChatHistoryResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
