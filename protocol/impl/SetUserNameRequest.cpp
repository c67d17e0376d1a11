#include "protocol/SetUserNameRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserNameRequest::SetUserNameRequest() : Request(NetworkMessageType::SetUserNameRequest) {}

SetUserNameRequest::SetUserNameRequest(int requestId, long long userId, const QString& userName)
    : Request(NetworkMessageType::SetUserNameRequest, requestId), m_userId(userId), m_userName(userName) {}

ArgList SetUserNameRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendString(m_userName);
  return args;
}

SetUserNameRequest SetUserNameRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  QString userName;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getString(2, &userName)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserNameRequest();
  }
  return SetUserNameRequest(requestId, userId, userName);
}

QString SetUserNameRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserNameRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userName"), m_userName);
  return helper.toString();
}
