#include "protocol/SetUserPasswordRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserPasswordRequest::SetUserPasswordRequest() : Request(NetworkMessageType::SetUserPasswordRequest) {}

SetUserPasswordRequest::SetUserPasswordRequest(int requestId, long long userId, const QString& currentPassword,
                                               const QString& newPassword)
    : Request(NetworkMessageType::SetUserPasswordRequest, requestId),
      m_userId(userId),
      m_currentPassword(currentPassword),
      m_newPassword(newPassword) {}

ArgList SetUserPasswordRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  args.appendString(m_currentPassword);
  args.appendString(m_newPassword);
  return args;
}

SetUserPasswordRequest SetUserPasswordRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long userId = 0;
  QString currentPassword;
  QString newPassword;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &userId) || !args.getString(2, &currentPassword) ||
      !args.getString(3, &newPassword)) {
    // The list's text names a text's type, never its content, so the passwords stay out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserPasswordRequest();
  }
  return SetUserPasswordRequest(requestId, userId, currentPassword, newPassword);
}

QString SetUserPasswordRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserPasswordRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_currentPassword.length()"), m_currentPassword.length());
  helper.append(QStringLiteral("m_newPassword.length()"), m_newPassword.length());
  return helper.toString();
}
