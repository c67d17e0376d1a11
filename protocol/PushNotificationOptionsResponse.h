/*
 * Returns the push notification options together with an error, under the id of the
 * PushNotificationOptionsRequest it answers.
 */
#pragma once

#include "protocol/Response.h"

#include "model_types/PushNotificationOptions.h"

// Whether the server sends push notifications.
class PushNotificationOptionsResponse : public Response {
 public:
  PushNotificationOptionsResponse();
  // One constructor serves both outcomes, so a caller reporting an error must still pass an
  // options value.
  PushNotificationOptionsResponse(int requestId, const ResponseError& error,
                                  const PushNotificationOptions& pushNotificationOptions);

  const PushNotificationOptions& pushNotificationOptions() const { return m_pushNotificationOptions; }

  ArgList toArgs() const override;
  static PushNotificationOptionsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  PushNotificationOptions m_pushNotificationOptions;
};
