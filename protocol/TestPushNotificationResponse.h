/*
 * Declares no target or delivery count: the request id and one ResponseError stand for the whole
 * test, even one sent to every user.
 */
#pragma once

#include "protocol/Response.h"

// Answers TestPushNotificationRequest with its outcome only.
class TestPushNotificationResponse : public Response {
 public:
  TestPushNotificationResponse();
  TestPushNotificationResponse(int requestId, const ResponseError& error);

  ArgList toArgs() const override;
  static TestPushNotificationResponse fromArgs(const ArgList& args);
  QString toString() const override;
};
