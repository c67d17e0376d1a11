#include "protocol/CreatePublicRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreatePublicRoomRequest::CreatePublicRoomRequest() : Request(NetworkMessageType::CreatePublicRoomRequest) {}

CreatePublicRoomRequest::CreatePublicRoomRequest(int requestId, const QString& roomName)
    : Request(NetworkMessageType::CreatePublicRoomRequest, requestId), m_roomName(roomName) {}

ArgList CreatePublicRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_roomName);
  return args;
}

CreatePublicRoomRequest CreatePublicRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QString roomName = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreatePublicRoomRequest();
  }
  return CreatePublicRoomRequest(requestId, roomName);
}

QString CreatePublicRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CreatePublicRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomName"), m_roomName);
  return helper.toString();
}
