#include "protocol/ClonePublicRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ClonePublicRoomRequest::ClonePublicRoomRequest() : Request(NetworkMessageType::ClonePublicRoomRequest) {}

ClonePublicRoomRequest::ClonePublicRoomRequest(int requestId, long long roomIdToBeCloned, const QString& clonedRoomName)
    : Request(NetworkMessageType::ClonePublicRoomRequest, requestId),
      m_roomIdToBeCloned(roomIdToBeCloned),
      m_clonedRoomName(clonedRoomName) {}

ArgList ClonePublicRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomIdToBeCloned);
  args.appendString(m_clonedRoomName);
  return args;
}

ClonePublicRoomRequest ClonePublicRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomIdToBeCloned = reader.nextInt64();
  const QString clonedRoomName = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ClonePublicRoomRequest();
  }
  return ClonePublicRoomRequest(requestId, roomIdToBeCloned, clonedRoomName);
}

QString ClonePublicRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ClonePublicRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_roomIdToBeCloned"), m_roomIdToBeCloned);
  helper.append(QStringLiteral("m_clonedRoomName"), m_clonedRoomName);
  return helper.toString();
}
