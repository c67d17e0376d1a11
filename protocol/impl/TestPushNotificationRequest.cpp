/*
 * Carries a request id and a push notification target, sent as its number, through an argument
 * list. fromArgs turns the number back into the enum, or logs the list and returns the
 * default-constructed request if either element cannot be read.
 */
#include "protocol/TestPushNotificationRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

TestPushNotificationRequest::TestPushNotificationRequest() : Request(NetworkMessageType::TestPushNotificationRequest) {}

TestPushNotificationRequest::TestPushNotificationRequest(int requestId, PushNotificationTarget target)
    : Request(NetworkMessageType::TestPushNotificationRequest, requestId), m_target(target) {}

QString TestPushNotificationRequest::targetName(PushNotificationTarget target) {
  switch (target) {
    case SenderOnly:
      return QStringLiteral("SenderOnly");
    case AllUsers:
      return QStringLiteral("AllUsers");
  }
  // Reached when the number matches neither case, which can happen because fromArgs casts the
  // Int32 it reads. With no default label, compilers can warn when a new enumerator lacks a case.
  return QStringLiteral("Unknown");
}

ArgList TestPushNotificationRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(m_target);
  return args;
}

TestPushNotificationRequest TestPushNotificationRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  // Not a fallback for a missing target: the start value is overwritten by a good read and dropped
  // after a failed one.
  int target = SenderOnly;
  if (!args.getInt32(0, &requestId) || !args.getInt32(1, &target)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TestPushNotificationRequest();
  }
  return TestPushNotificationRequest(requestId, PushNotificationTarget(target));
}

QString TestPushNotificationRequest::toString() const {
  ToStringHelper helper(QStringLiteral("TestPushNotificationRequest"));
  helper.append(QStringLiteral("isNull"), isNull());
  helper.append(QStringLiteral("requestId"), requestId());
  helper.append(QStringLiteral("target"), targetName(m_target));
  return helper.toString();
}
