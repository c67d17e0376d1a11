/*
 * Gives one ResponseError for the whole batch of read times; no per-message result is declared, so
 * a caller cannot tell the entries apart from it.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetTextMessagesReadTimestampsRequest; carries only the outcome.
class SetTextMessagesReadTimestampsResponse : public Response {
 public:
  SetTextMessagesReadTimestampsResponse();
  SetTextMessagesReadTimestampsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetTextMessagesReadTimestampsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
