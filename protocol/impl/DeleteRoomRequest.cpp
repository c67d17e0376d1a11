#include "protocol/DeleteRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteRoomRequest::DeleteRoomRequest() : Request(NetworkMessageType::DeleteRoomRequest) {}

DeleteRoomRequest::DeleteRoomRequest(int requestId, long long roomId)
    : Request(NetworkMessageType::DeleteRoomRequest, requestId), m_roomId(roomId) {}

ArgList DeleteRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  return args;
}

DeleteRoomRequest DeleteRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteRoomRequest();
  }
  return DeleteRoomRequest(requestId, roomId);
}

QString DeleteRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}
