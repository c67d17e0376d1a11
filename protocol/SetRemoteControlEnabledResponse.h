#pragma once

#include "protocol/Response.h"

// Answers SetRemoteControlEnabledRequest; carries only the outcome.
class SetRemoteControlEnabledResponse : public Response {
 public:
  SetRemoteControlEnabledResponse();
  SetRemoteControlEnabledResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetRemoteControlEnabledResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
