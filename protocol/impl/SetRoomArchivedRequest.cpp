#include "protocol/SetRoomArchivedRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

SetRoomArchivedRequest::SetRoomArchivedRequest() : Request(NetworkMessageType::SetRoomArchivedRequest) {}

SetRoomArchivedRequest::SetRoomArchivedRequest(int requestId, long long roomId, bool isRoomArchived)
    : Request(NetworkMessageType::SetRoomArchivedRequest, requestId),
      m_roomId(roomId),
      m_isRoomArchived(isRoomArchived) {}

ArgList SetRoomArchivedRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendBool(m_isRoomArchived);
  return args;
}

SetRoomArchivedRequest SetRoomArchivedRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomArchivedRequest();
  }
  // Only a list of exactly three elements carries the flag; a shorter or longer one means false.
  bool isRoomArchived = false;
  if (args.size() == 3 && !args.getBool(2, &isRoomArchived)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomArchivedRequest();
  }
  return SetRoomArchivedRequest(requestId, roomId, isRoomArchived);
}

QString SetRoomArchivedRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomArchivedRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_isRoomArchived"), m_isRoomArchived);
  return helper.toString();
}
