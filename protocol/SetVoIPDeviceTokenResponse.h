/*
 * Moves a request id and a ResponseError through an ArgList; the device token is not among its
 * constructor's arguments or fields.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetVoIPDeviceTokenRequest; carries only the outcome.
class SetVoIPDeviceTokenResponse : public Response {
 public:
  SetVoIPDeviceTokenResponse();
  SetVoIPDeviceTokenResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetVoIPDeviceTokenResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
