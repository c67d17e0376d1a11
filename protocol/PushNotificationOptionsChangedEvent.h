/*
 * Delivers changed push notification options unasked, in the same PushNotificationOptions type
 * that PushNotificationOptionsResponse returns on request.
 */
#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/PushNotificationOptions.h"

// Whether the server sends push notifications, after an administrator changed it.
class PushNotificationOptionsChangedEvent : public NetworkMessage {
 public:
  PushNotificationOptionsChangedEvent();
  explicit PushNotificationOptionsChangedEvent(const PushNotificationOptions& pushNotificationOptions);

  const PushNotificationOptions& pushNotificationOptions() const { return m_pushNotificationOptions; }

  ArgList toArgs() const override;
  // A list that cannot be read gives a null event, so check isNull() before applying the options.
  static PushNotificationOptionsChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  PushNotificationOptions m_pushNotificationOptions;
};
