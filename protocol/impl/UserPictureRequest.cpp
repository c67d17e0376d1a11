/*
 * Asks for a user's picture, sending the user id and the picture's last-modified time along with
 * the request id. The three integers are written and read by position, and one unreadable value
 * rejects them all.
 */
#include "protocol/UserPictureRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserPictureRequest::UserPictureRequest() : Request(NetworkMessageType::UserPictureRequest) {}

// Both values after the request id are long long, so the compiler will not notice if a caller
// swaps them.
UserPictureRequest::UserPictureRequest(int requestId, long long userId, long long userPictureLastModifiedUtcMillis)
    : Request(NetworkMessageType::UserPictureRequest, requestId),
      m_userId(userId),
      m_userPictureLastModifiedUtcMillis(userPictureLastModifiedUtcMillis) {}

ArgList UserPictureRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  // Follows the user id, in the order of the constructor's parameters. As both have the same
  // width, a changed order would still read without an error.
  args.appendInt64(m_userPictureLastModifiedUtcMillis);
  return args;
}

UserPictureRequest UserPictureRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  long long lastModifiedUtcMillis = 0;
  // The locals start at zero but are used only if all three reads succeed, so a partly filled
  // request is not returned.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getInt64(2, &lastModifiedUtcMillis)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserPictureRequest();
  }
  return UserPictureRequest(requestId, userId, lastModifiedUtcMillis);
}

QString UserPictureRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserPictureRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userPictureLastModifiedUtcMillis"), m_userPictureLastModifiedUtcMillis);
  return helper.toString();
}
