#pragma once

#include "protocol/Response.h"

// Whether the session presented by the init-connection request is still active. The error is not
// on the wire: a failure travels as StatusUnknownError.
class InitConnectionResponse : public Response {
 public:
  enum Status : signed char {
    StatusIsLoggedIn = 0,
    StatusLoginRequired = 1,
    // 2 is no status.
    StatusUnknownError = 3,
  };

  InitConnectionResponse();
  InitConnectionResponse(int requestId, const ResponseError& error);
  InitConnectionResponse(int requestId, Status status);

  Status status() const { return m_status; }

  // StatusUnknownError, after a critical log line, for a number that names no status.
  static Status castToStatus(qint8 value);
  static QString statusName(Status status);

  ArgList toArgs() const override;
  static InitConnectionResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  Status m_status = StatusUnknownError;
};
