/*
 * Queries the push notification options; the request id is its only content, and
 * PushNotificationOptionsResponse brings the answer.
 */
#pragma once

#include "protocol/Request.h"

// Asks whether the server sends push notifications.
class PushNotificationOptionsRequest : public Request {
 public:
  PushNotificationOptionsRequest();
  explicit PushNotificationOptionsRequest(int requestId);

  ArgList toArgs() const override;
  static PushNotificationOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;
};
