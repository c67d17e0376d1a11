/*
 * Carries the outcome of a test push notification request, made up of the request id and an error
 * record. toArgs nests the error as a byte array after the id, and fromArgs reads the two in the
 * same order. If the reader reports an error, the list is logged and the default-constructed
 * response is returned.
 */
#include "protocol/TestPushNotificationResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

TestPushNotificationResponse::TestPushNotificationResponse()
    : Response(NetworkMessageType::TestPushNotificationResponse) {}

TestPushNotificationResponse::TestPushNotificationResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::TestPushNotificationResponse, requestId, error) {}

ArgList TestPushNotificationResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

TestPushNotificationResponse TestPushNotificationResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TestPushNotificationResponse();
  }
  return TestPushNotificationResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString TestPushNotificationResponse::toString() const {
  // The base class's text is passed in as the starting content, and nothing is appended to it
  // here.
  ToStringHelper helper(QStringLiteral("TestPushNotificationResponse"), Response::toString());
  return helper.toString();
}
