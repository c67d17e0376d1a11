#pragma once

#include "protocol/Response.h"

// Answers TransmitVideoFrameRequest. It carries the request id only, no error on the wire, so a
// response read back never has an error.
class TransmitVideoFrameResponse : public Response {
 public:
  TransmitVideoFrameResponse();
  explicit TransmitVideoFrameResponse(int requestId);

  ArgList toArgs() const override;
  static TransmitVideoFrameResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
