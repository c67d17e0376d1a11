#include "protocol/ForceUserToChangeItsPasswordResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

ForceUserToChangeItsPasswordResponse::ForceUserToChangeItsPasswordResponse()
    : Response(NetworkMessageType::ForceUserToChangeItsPasswordResponse) {}

ForceUserToChangeItsPasswordResponse::ForceUserToChangeItsPasswordResponse(int requestId, const ResponseError& error,
                                                                           long long userId,
                                                                           const QString& newTemporaryPassword)
    : Response(NetworkMessageType::ForceUserToChangeItsPasswordResponse, requestId, error),
      m_userId(userId),
      m_newTemporaryPassword(newTemporaryPassword) {}

ArgList ForceUserToChangeItsPasswordResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_userId);
  args.appendString(m_newTemporaryPassword);
  return args;
}

ForceUserToChangeItsPasswordResponse ForceUserToChangeItsPasswordResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray errorBytes;
  long long userId = 0;
  QString newTemporaryPassword;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &errorBytes) || !args.getInt64(2, &userId) ||
      !args.getString(3, &newTemporaryPassword)) {
    // The list's text names a text's type, never its content, so the password stays out of the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ForceUserToChangeItsPasswordResponse();
  }
  return ForceUserToChangeItsPasswordResponse(requestId, ResponseError::fromByteArray(errorBytes), userId,
                                              newTemporaryPassword);
}

QString ForceUserToChangeItsPasswordResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ForceUserToChangeItsPasswordResponse"), Response::toString());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_newTemporaryPassword.length()"), m_newTemporaryPassword.length());
  return helper.toString();
}
