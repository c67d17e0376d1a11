#pragma once

#include "protocol/Response.h"

// Answers SetPushNotificationOptionsRequest with its outcome only.
class SetPushNotificationOptionsResponse : public Response {
 public:
  SetPushNotificationOptionsResponse();
  SetPushNotificationOptionsResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static SetPushNotificationOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
