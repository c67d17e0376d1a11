#include "protocol/RenamePublicRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RenamePublicRoomRequest::RenamePublicRoomRequest() : Request(NetworkMessageType::RenamePublicRoomRequest) {}

RenamePublicRoomRequest::RenamePublicRoomRequest(int requestId, long long roomId, const QString& roomName)
    : Request(NetworkMessageType::RenamePublicRoomRequest, requestId), m_roomId(roomId), m_roomName(roomName) {}

ArgList RenamePublicRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendString(m_roomName);
  return args;
}

RenamePublicRoomRequest RenamePublicRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const QString roomName = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenamePublicRoomRequest();
  }
  return RenamePublicRoomRequest(requestId, roomId, roomName);
}

QString RenamePublicRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("RenamePublicRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_roomName"), m_roomName);
  return helper.toString();
}
