#include "protocol/UserSelfRegistrationRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserSelfRegistrationRequest::UserSelfRegistrationRequest() : Request(NetworkMessageType::UserSelfRegistrationRequest) {}

UserSelfRegistrationRequest::UserSelfRegistrationRequest(int requestId, const QString& userName,
                                                         const QString& password, const QString& emailAddress,
                                                         const QString& verificationCode)
    : Request(NetworkMessageType::UserSelfRegistrationRequest, requestId),
      m_userName(userName),
      m_password(password),
      m_emailAddress(emailAddress),
      m_verificationCode(verificationCode) {}

ArgList UserSelfRegistrationRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  args.appendString(m_password);
  args.appendString(m_emailAddress);
  args.appendString(m_verificationCode);
  return args;
}

UserSelfRegistrationRequest UserSelfRegistrationRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString userName;
  QString password;
  QString emailAddress;
  QString verificationCode;
  if (!args.getInt32(0, &requestId) || !args.getString(1, &userName) || !args.getString(2, &password) ||
      !args.getString(3, &emailAddress) || !args.getString(4, &verificationCode)) {
    // The list's text names a text's type, never its content, so password and code stay out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSelfRegistrationRequest();
  }
  return UserSelfRegistrationRequest(requestId, userName, password, emailAddress, verificationCode);
}

QString UserSelfRegistrationRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserSelfRegistrationRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_password.size()"), m_password.size());
  helper.append(QStringLiteral("m_emailAddress"), m_emailAddress);
  return helper.toString();
}
