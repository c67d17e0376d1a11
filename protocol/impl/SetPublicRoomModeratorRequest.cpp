#include "protocol/SetPublicRoomModeratorRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetPublicRoomModeratorRequest::SetPublicRoomModeratorRequest()
    : Request(NetworkMessageType::SetPublicRoomModeratorRequest) {}

SetPublicRoomModeratorRequest::SetPublicRoomModeratorRequest(int requestId, long long roomId, long long targetUserId,
                                                             bool isModerator)
    : Request(NetworkMessageType::SetPublicRoomModeratorRequest, requestId),
      m_roomId(roomId),
      m_targetUserId(targetUserId),
      m_isModerator(isModerator) {}

ArgList SetPublicRoomModeratorRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_targetUserId);
  args.appendBool(m_isModerator);
  return args;
}

SetPublicRoomModeratorRequest SetPublicRoomModeratorRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long targetUserId = reader.nextInt64();
  const bool isModerator = reader.nextBool();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetPublicRoomModeratorRequest();
  }
  return SetPublicRoomModeratorRequest(requestId, roomId, targetUserId, isModerator);
}

QString SetPublicRoomModeratorRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetPublicRoomModeratorRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_targetUserId"), m_targetUserId);
  helper.append(QStringLiteral("m_isModerator"), m_isModerator);
  return helper.toString();
}
