#include "protocol/SearchUserResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/UserSerializer.h"

#include <QDebug>

using protocol_impl::UserSerializer;

SearchUserResponse::SearchUserResponse() : Response(NetworkMessageType::SearchUserResponse) {}

SearchUserResponse::SearchUserResponse(int requestId, const UserList& foundUsers)
    : Response(NetworkMessageType::SearchUserResponse, requestId, ResponseError()), m_foundUsers(foundUsers) {}

ArgList SearchUserResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(UserSerializer::toByteArray(m_foundUsers.users()));
  return args;
}

SearchUserResponse SearchUserResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray usersBytes = reader.nextByteArray();
  QList<User> users;
  if (reader.hasError() || !UserSerializer::fromByteArray(usersBytes, &users)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SearchUserResponse();
  }
  return SearchUserResponse(requestId, UserList(users));
}

QString SearchUserResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SearchUserResponse"), Response::toString());
  helper.append(QStringLiteral("m_foundUsers.size()"), m_foundUsers.size());
  return helper.toString();
}
