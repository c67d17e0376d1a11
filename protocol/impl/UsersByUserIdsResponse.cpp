/*
 * Carries a set of users back under the id of the request: UserSerializer packs them into one byte
 * array that follows the id in the argument list. Reading can fail in the outer list or inside the
 * packed users, and both end in one log entry and the default-built response.
 */
#include "protocol/UsersByUserIdsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/UserSerializer.h"

#include <QDebug>

using protocol_impl::UserSerializer;

UsersByUserIdsResponse::UsersByUserIdsResponse() : Response(NetworkMessageType::UsersByUserIdsResponse) {}

UsersByUserIdsResponse::UsersByUserIdsResponse(int requestId, const UserSet& users)
    : Response(NetworkMessageType::UsersByUserIdsResponse, requestId, ResponseError()), m_users(users) {}

ArgList UsersByUserIdsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(UserSerializer::toByteArray(m_users.users()));
  return args;
}

UsersByUserIdsResponse UsersByUserIdsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray usersBytes = reader.nextByteArray();
  QList<User> users;
  // The reader is asked first, so the serializer is given usersBytes only when they were really
  // read.
  if (reader.hasError() || !UserSerializer::fromByteArray(usersBytes, &users)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UsersByUserIdsResponse();
  }
  return UsersByUserIdsResponse(requestId, UserSet(users));
}

QString UsersByUserIdsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UsersByUserIdsResponse"), Response::toString());
  helper.append(QStringLiteral("m_users.toString()"), m_users.toString());
  return helper.toString();
}
