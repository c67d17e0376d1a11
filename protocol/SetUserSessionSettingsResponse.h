#pragma once

#include "protocol/Response.h"

// Answers SetUserSessionSettingsRequest; carries only the outcome, which the client does not read.
class SetUserSessionSettingsResponse : public Response {
 public:
  SetUserSessionSettingsResponse();
  SetUserSessionSettingsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetUserSessionSettingsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
