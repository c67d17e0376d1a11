/*
 * Moves a request to set one user's status through an argument list of three elements: request id,
 * user id and the status as an 8-bit number. fromArgs needs all three; a missing or unreadable one
 * is logged and gives the default-constructed request.
 */
#include "protocol/SetUserStatusRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserStatusRequest::SetUserStatusRequest() : Request(NetworkMessageType::SetUserStatusRequest) {}

SetUserStatusRequest::SetUserStatusRequest(int requestId, long long userId, const UserStatus& userStatus)
    : Request(NetworkMessageType::SetUserStatusRequest, requestId), m_userId(userId), m_userStatus(userStatus) {}

ArgList SetUserStatusRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  // The status is sent as its number, which UserStatus::fromInt turns back into a status in
  // fromArgs.
  args.appendInt8(m_userStatus.value());
  return args;
}

SetUserStatusRequest SetUserStatusRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  signed char statusValue = 0;
  // Index 1 is a 64-bit read and index 2 an 8-bit one, matching the widths written by toArgs.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getInt8(2, &statusValue)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserStatusRequest();
  }
  return SetUserStatusRequest(requestId, userId, UserStatus::fromInt(statusValue));
}

QString SetUserStatusRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserStatusRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userStatus.name()"), m_userStatus.name());
  return helper.toString();
}
