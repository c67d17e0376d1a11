#include "protocol/DeclineInviteRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeclineInviteRequest::DeclineInviteRequest() : Request(NetworkMessageType::DeclineInviteRequest) {}

DeclineInviteRequest::DeclineInviteRequest(int requestId, long long roomId, long long senderUserId)
    : Request(NetworkMessageType::DeclineInviteRequest, requestId), m_roomId(roomId), m_senderUserId(senderUserId) {}

ArgList DeclineInviteRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_senderUserId);
  return args;
}

DeclineInviteRequest DeclineInviteRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long senderUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeclineInviteRequest();
  }
  return DeclineInviteRequest(requestId, roomId, senderUserId);
}

QString DeclineInviteRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeclineInviteRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  return helper.toString();
}
