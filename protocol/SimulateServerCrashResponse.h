/*
 * Adds no field for the thread type asked for; toArgs and fromArgs deal with the outcome that
 * Response holds.
 */
#pragma once

#include "protocol/Response.h"

// Answers SimulateServerCrashRequest with its outcome only.
class SimulateServerCrashResponse : public Response {
 public:
  SimulateServerCrashResponse();
  SimulateServerCrashResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SimulateServerCrashResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
