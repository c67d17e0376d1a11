#include "protocol/CreateUserRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

CreateUserRequest::CreateUserRequest() : Request(NetworkMessageType::CreateUserRequest) {}

CreateUserRequest::CreateUserRequest(int requestId, const QString& userName, const QString& password,
                                     const UserProperties& userProperties)
    : Request(NetworkMessageType::CreateUserRequest, requestId),
      m_userName(userName),
      m_password(password),
      m_userProperties(userProperties) {}

ArgList CreateUserRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_userName);
  args.appendString(m_password);
  args.appendByteArray(m_userProperties.toByteArray());
  return args;
}

CreateUserRequest CreateUserRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QString userName;
  QString password;
  if (!args.getInt32(0, &requestId) || !args.getString(1, &userName) || !args.getString(2, &password)) {
    // The list's text names a text's type, never its content, so the password stays out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateUserRequest();
  }
  QByteArray propertiesBytes;
  args.getByteArray(3, &propertiesBytes);
  return CreateUserRequest(requestId, userName, password, UserProperties::fromByteArray(propertiesBytes));
}

QString CreateUserRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CreateUserRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userName"), m_userName);
  helper.append(QStringLiteral("m_password.length()"), m_password.length());
  helper.append(QStringLiteral("m_userProperties.toString()"), m_userProperties.toString());
  return helper.toString();
}
