#include "protocol/ForceUserToChangeItsPasswordRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

ForceUserToChangeItsPasswordRequest::ForceUserToChangeItsPasswordRequest()
    : Request(NetworkMessageType::ForceUserToChangeItsPasswordRequest) {}

ForceUserToChangeItsPasswordRequest::ForceUserToChangeItsPasswordRequest(int requestId, long long userId)
    : Request(NetworkMessageType::ForceUserToChangeItsPasswordRequest, requestId), m_userId(userId) {}

ArgList ForceUserToChangeItsPasswordRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  return args;
}

ForceUserToChangeItsPasswordRequest ForceUserToChangeItsPasswordRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ForceUserToChangeItsPasswordRequest();
  }
  return ForceUserToChangeItsPasswordRequest(requestId, userId);
}

QString ForceUserToChangeItsPasswordRequest::toString() const {
  ToStringHelper helper(QStringLiteral("ForceUserToChangeItsPasswordRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}
