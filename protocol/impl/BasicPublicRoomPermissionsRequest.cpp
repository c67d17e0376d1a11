#include "protocol/BasicPublicRoomPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPublicRoomPermissionsRequest::BasicPublicRoomPermissionsRequest()
    : Request(NetworkMessageType::BasicPublicRoomPermissionsRequest) {}

BasicPublicRoomPermissionsRequest::BasicPublicRoomPermissionsRequest(int requestId)
    : Request(NetworkMessageType::BasicPublicRoomPermissionsRequest, requestId) {}

ArgList BasicPublicRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

BasicPublicRoomPermissionsRequest BasicPublicRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPublicRoomPermissionsRequest();
  }
  return BasicPublicRoomPermissionsRequest(requestId);
}

QString BasicPublicRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPublicRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
