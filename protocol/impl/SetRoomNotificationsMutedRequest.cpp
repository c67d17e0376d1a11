#include "protocol/SetRoomNotificationsMutedRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetRoomNotificationsMutedRequest::SetRoomNotificationsMutedRequest()
    : Request(NetworkMessageType::SetRoomNotificationsMutedRequest) {}

SetRoomNotificationsMutedRequest::SetRoomNotificationsMutedRequest(int requestId, long long roomId,
                                                                   bool isRoomNotificationsMuted)
    : Request(NetworkMessageType::SetRoomNotificationsMutedRequest, requestId),
      m_roomId(roomId),
      m_isRoomNotificationsMuted(isRoomNotificationsMuted) {}

ArgList SetRoomNotificationsMutedRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendBool(m_isRoomNotificationsMuted);
  return args;
}

SetRoomNotificationsMutedRequest SetRoomNotificationsMutedRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomNotificationsMutedRequest();
  }
  // Only a list of exactly three elements carries the flag; a shorter or longer one means false.
  bool isRoomNotificationsMuted = false;
  if (args.size() == 3 && !args.getBool(2, &isRoomNotificationsMuted)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomNotificationsMutedRequest();
  }
  return SetRoomNotificationsMutedRequest(requestId, roomId, isRoomNotificationsMuted);
}

QString SetRoomNotificationsMutedRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomNotificationsMutedRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_isRoomNotificationsMuted"), m_isRoomNotificationsMuted);
  return helper.toString();
}
