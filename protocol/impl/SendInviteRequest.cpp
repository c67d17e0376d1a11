#include "protocol/SendInviteRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendInviteRequest::SendInviteRequest() : Request(NetworkMessageType::SendInviteRequest) {}

SendInviteRequest::SendInviteRequest(int requestId, long long roomId, long long recipientUserId)
    : Request(NetworkMessageType::SendInviteRequest, requestId), m_roomId(roomId), m_recipientUserId(recipientUserId) {}

ArgList SendInviteRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_recipientUserId);
  return args;
}

SendInviteRequest SendInviteRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long recipientUserId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendInviteRequest();
  }
  return SendInviteRequest(requestId, roomId, recipientUserId);
}

QString SendInviteRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SendInviteRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_recipientUserId"), m_recipientUserId);
  return helper.toString();
}
