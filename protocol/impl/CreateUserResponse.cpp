#include "protocol/CreateUserResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserSerializer.h"

using protocol_impl::UserSerializer;

CreateUserResponse::CreateUserResponse() : Response(NetworkMessageType::CreateUserResponse) {}

CreateUserResponse::CreateUserResponse(int requestId, const ResponseError& error, const User& createdUser)
    : Response(NetworkMessageType::CreateUserResponse, requestId, error), m_createdUser(createdUser) {}

ArgList CreateUserResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(UserSerializer::toByteArray(m_createdUser));
  return args;
}

CreateUserResponse CreateUserResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray errorBytes;
  QByteArray userBytes;
  User createdUser;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &errorBytes) || !args.getByteArray(2, &userBytes) ||
      !UserSerializer::fromByteArray(userBytes, &createdUser)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateUserResponse();
  }
  return CreateUserResponse(requestId, ResponseError::fromByteArray(errorBytes), createdUser);
}

QString CreateUserResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CreateUserResponse"), Response::toString());
  helper.append(QStringLiteral("m_createdUser.toString()"), m_createdUser.toString());
  return helper.toString();
}
