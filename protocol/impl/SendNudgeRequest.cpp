#include "protocol/SendNudgeRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendNudgeRequest::SendNudgeRequest() : Request(NetworkMessageType::SendNudgeRequest) {}

SendNudgeRequest::SendNudgeRequest(int requestId, long long roomId, const FlatSet<long long>& userIds)
    : Request(NetworkMessageType::SendNudgeRequest, requestId), m_roomId(roomId), m_userIds(userIds) {}

ArgList SendNudgeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64List(m_userIds);
  return args;
}

SendNudgeRequest SendNudgeRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const QList<long long> userIds = reader.nextInt64List();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendNudgeRequest();
  }
  return SendNudgeRequest(requestId, roomId, FlatSet<long long>(userIds));
}

QString SendNudgeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SendNudgeRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_userIds"), m_userIds);
  return helper.toString();
}
