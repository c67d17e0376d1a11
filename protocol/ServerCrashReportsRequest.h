#pragma once

#include "protocol/Request.h"

// Asks for the texts of the crash reports the server has kept, at most limit of them.
class ServerCrashReportsRequest : public Request {
 public:
  ServerCrashReportsRequest();
  ServerCrashReportsRequest(int requestId, int limit);

  int limit() const { return m_limit; }

  ArgList toArgs() const override;
  static ServerCrashReportsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  int m_limit = 0;
};
