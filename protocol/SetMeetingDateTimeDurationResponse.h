#pragma once

#include "protocol/Response.h"

// Answers SetMeetingDateTimeDurationRequest; carries only the outcome.
class SetMeetingDateTimeDurationResponse : public Response {
 public:
  SetMeetingDateTimeDurationResponse();
  SetMeetingDateTimeDurationResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetMeetingDateTimeDurationResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
