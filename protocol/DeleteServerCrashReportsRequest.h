#pragma once

#include "protocol/Request.h"

// Deletes every crash report the server has kept, for good.
class DeleteServerCrashReportsRequest : public Request {
 public:
  DeleteServerCrashReportsRequest();
  explicit DeleteServerCrashReportsRequest(int requestId);

  ArgList toArgs() const override;
  static DeleteServerCrashReportsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
