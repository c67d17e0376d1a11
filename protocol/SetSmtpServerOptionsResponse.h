/*
 * Carries an outcome as a request id and a ResponseError, adding no field to Response; toArgs and
 * fromArgs convert it to and from an ArgList.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetSmtpServerOptionsRequest with its outcome only.
class SetSmtpServerOptionsResponse : public Response {
 public:
  SetSmtpServerOptionsResponse();
  SetSmtpServerOptionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetSmtpServerOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
