#include "protocol/SetRoomPinnedRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetRoomPinnedRequest::SetRoomPinnedRequest() : Request(NetworkMessageType::SetRoomPinnedRequest) {}

SetRoomPinnedRequest::SetRoomPinnedRequest(int requestId, long long roomId, bool isRoomPinned)
    : Request(NetworkMessageType::SetRoomPinnedRequest, requestId), m_roomId(roomId), m_isRoomPinned(isRoomPinned) {}

ArgList SetRoomPinnedRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendBool(m_isRoomPinned);
  return args;
}

SetRoomPinnedRequest SetRoomPinnedRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomPinnedRequest();
  }
  // Only a list of exactly three elements carries the flag; a shorter or longer one means false.
  bool isRoomPinned = false;
  if (args.size() == 3 && !args.getBool(2, &isRoomPinned)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomPinnedRequest();
  }
  return SetRoomPinnedRequest(requestId, roomId, isRoomPinned);
}

QString SetRoomPinnedRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomPinnedRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_isRoomPinned"), m_isRoomPinned);
  return helper.toString();
}
