/*
 * Carries a request id and a user id through an argument list, Int32 at index 0 and Int64 at index
 * 1. toArgs and fromArgs have to agree on these positions and widths; a list that does not fit is
 * logged and gives the default-built request.
 */
#include "protocol/UserSessionInfosRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSessionInfosRequest::UserSessionInfosRequest() : Request(NetworkMessageType::UserSessionInfosRequest) {}

UserSessionInfosRequest::UserSessionInfosRequest(int requestId, long long userId)
    : Request(NetworkMessageType::UserSessionInfosRequest, requestId), m_userId(userId) {}

ArgList UserSessionInfosRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  return args;
}

UserSessionInfosRequest UserSessionInfosRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  // Both elements must be readable before a request is built: with a good id but a bad user id,
  // the id already read is dropped.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSessionInfosRequest();
  }
  return UserSessionInfosRequest(requestId, userId);
}

QString UserSessionInfosRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserSessionInfosRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}
