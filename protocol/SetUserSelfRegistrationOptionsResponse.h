/*
 * Holds no options record, just what Response keeps from the request id and error; the options in
 * force cannot be read from it.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetUserSelfRegistrationOptionsRequest with its outcome only.
class SetUserSelfRegistrationOptionsResponse : public Response {
 public:
  SetUserSelfRegistrationOptionsResponse();
  SetUserSelfRegistrationOptionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserSelfRegistrationOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
