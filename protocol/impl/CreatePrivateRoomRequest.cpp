#include "protocol/CreatePrivateRoomRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreatePrivateRoomRequest::CreatePrivateRoomRequest() : Request(NetworkMessageType::CreatePrivateRoomRequest) {}

CreatePrivateRoomRequest::CreatePrivateRoomRequest(int requestId, long long userId)
    : Request(NetworkMessageType::CreatePrivateRoomRequest, requestId), m_userId(userId) {}

ArgList CreatePrivateRoomRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  return args;
}

CreatePrivateRoomRequest CreatePrivateRoomRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long userId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreatePrivateRoomRequest();
  }
  return CreatePrivateRoomRequest(requestId, userId);
}

QString CreatePrivateRoomRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CreatePrivateRoomRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}
