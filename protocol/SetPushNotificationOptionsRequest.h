#pragma once

#include "protocol/Request.h"

#include "model_types/PushNotificationOptions.h"

// Switches the server's push notifications on or off. The debug text begins with the request id.
class SetPushNotificationOptionsRequest : public Request {
 public:
  SetPushNotificationOptionsRequest();
  SetPushNotificationOptionsRequest(int requestId, const PushNotificationOptions& pushNotificationOptions);

  const PushNotificationOptions& pushNotificationOptions() const { return m_pushNotificationOptions; }

  ArgList toArgs() const override;
  static SetPushNotificationOptionsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  PushNotificationOptions m_pushNotificationOptions;
};
