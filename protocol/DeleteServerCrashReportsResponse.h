#pragma once

#include "protocol/Response.h"

// Answers DeleteServerCrashReportsRequest with its outcome only.
class DeleteServerCrashReportsResponse : public Response {
 public:
  DeleteServerCrashReportsResponse();
  DeleteServerCrashReportsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static DeleteServerCrashReportsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
