#include "protocol/BasicPrivateRoomPermissionsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BasicPrivateRoomPermissionsRequest::BasicPrivateRoomPermissionsRequest()
    : Request(NetworkMessageType::BasicPrivateRoomPermissionsRequest) {}

BasicPrivateRoomPermissionsRequest::BasicPrivateRoomPermissionsRequest(int requestId)
    : Request(NetworkMessageType::BasicPrivateRoomPermissionsRequest, requestId) {}

ArgList BasicPrivateRoomPermissionsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  return args;
}

BasicPrivateRoomPermissionsRequest BasicPrivateRoomPermissionsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BasicPrivateRoomPermissionsRequest();
  }
  return BasicPrivateRoomPermissionsRequest(requestId);
}

QString BasicPrivateRoomPermissionsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("BasicPrivateRoomPermissionsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  return helper.toString();
}
