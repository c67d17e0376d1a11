/*
 * Reports how a reaction change ended: the request id and error go in at construction, and no
 * reaction or message id is declared here.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetTextMessageUserReactionRequest; carries only the outcome.
class SetTextMessageUserReactionResponse : public Response {
 public:
  SetTextMessageUserReactionResponse();
  SetTextMessageUserReactionResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetTextMessageUserReactionResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
