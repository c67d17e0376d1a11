#pragma once

#include "protocol/Request.h"

#include <QString>

// Asks the server to send a test push notification, to the sender alone or to every user.
class TestPushNotificationRequest : public Request {
 public:
  // Travels as an Int32; a reader keeps any number as it arrives, and the debug text names the
  // numbers outside the table "Unknown".
  enum PushNotificationTarget : int {
    SenderOnly = 0,
    AllUsers = 1,
  };

  TestPushNotificationRequest();
  TestPushNotificationRequest(int requestId, PushNotificationTarget target);

  PushNotificationTarget target() const { return m_target; }

  static QString targetName(PushNotificationTarget target);

  ArgList toArgs() const override;
  static TestPushNotificationRequest fromArgs(const ArgList& args);
  // Always the three pairs isNull, requestId and target, a null request included.
  QString toString() const override;

 private:
  PushNotificationTarget m_target = SenderOnly;
};
