#include "protocol/RenewWebApiAccessTokenRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RenewWebApiAccessTokenRequest::RenewWebApiAccessTokenRequest()
    : Request(NetworkMessageType::RenewWebApiAccessTokenRequest) {}

RenewWebApiAccessTokenRequest::RenewWebApiAccessTokenRequest(int requestId, long long targetUserId,
                                                             long long expireUtcInMillis)
    : Request(NetworkMessageType::RenewWebApiAccessTokenRequest, requestId),
      m_targetUserId(targetUserId),
      m_expireUtcInMillis(expireUtcInMillis) {}

ArgList RenewWebApiAccessTokenRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_targetUserId);
  args.appendInt64(m_expireUtcInMillis);
  return args;
}

RenewWebApiAccessTokenRequest RenewWebApiAccessTokenRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long targetUserId = reader.nextInt64();
  const long long expireUtcInMillis = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenewWebApiAccessTokenRequest();
  }
  return RenewWebApiAccessTokenRequest(requestId, targetUserId, expireUtcInMillis);
}

QString RenewWebApiAccessTokenRequest::toString() const {
  ToStringHelper helper(QStringLiteral("RenewWebApiAccessTokenRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_targetUserId"), m_targetUserId);
  helper.append(QStringLiteral("m_expireUtcInMillis"), m_expireUtcInMillis);
  return helper.toString();
}
