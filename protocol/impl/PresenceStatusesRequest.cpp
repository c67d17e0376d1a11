#include "protocol/PresenceStatusesRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

PresenceStatusesRequest::PresenceStatusesRequest() : Request(NetworkMessageType::PresenceStatusesRequest) {}

PresenceStatusesRequest::PresenceStatusesRequest(int requestId, const FlatSet<long long>& userIds)
    : Request(NetworkMessageType::PresenceStatusesRequest, requestId), m_userIds(userIds) {}

ArgList PresenceStatusesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_userIds);
  return args;
}

PresenceStatusesRequest PresenceStatusesRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QList<long long> userIds;
  bool ok = args.getInt32(0, &requestId);
  if (ok && args.size() > 1) {
    ok = args.getInt64List(1, &userIds);
  }
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return PresenceStatusesRequest();
  }
  return PresenceStatusesRequest(requestId, FlatSet<long long>(userIds));
}

QString PresenceStatusesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("PresenceStatusesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userIds"), m_userIds);
  return helper.toString();
}
