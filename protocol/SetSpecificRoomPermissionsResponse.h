/*
 * Adds no state to Response, so toArgs and fromArgs must agree just on what the base holds, the
 * request id and error given at construction.
 */
#pragma once

#include "protocol/Response.h"

// Answers SetSpecificRoomPermissionsRequest with its outcome only.
class SetSpecificRoomPermissionsResponse : public Response {
 public:
  SetSpecificRoomPermissionsResponse();
  SetSpecificRoomPermissionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetSpecificRoomPermissionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
