/*
 * Carries a request id and a set of user ids through an argument list, the id as Int32 and the ids
 * as one Int64 list. Reading goes through ArgReader, which takes the elements in sequence, and a
 * list that does not fit is logged and gives the default-built request.
 */
#include "protocol/UsersByUserIdsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UsersByUserIdsRequest::UsersByUserIdsRequest() : Request(NetworkMessageType::UsersByUserIdsRequest) {}

UsersByUserIdsRequest::UsersByUserIdsRequest(int requestId, const FlatSet<long long>& userIds)
    : Request(NetworkMessageType::UsersByUserIdsRequest, requestId), m_userIds(userIds) {}

ArgList UsersByUserIdsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_userIds);
  return args;
}

UsersByUserIdsRequest UsersByUserIdsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QList<long long> userIdsValue = reader.nextInt64List();
  // A failed read shows only here, so both values above stay unused until this check has passed.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UsersByUserIdsRequest();
  }
  return UsersByUserIdsRequest(requestId, FlatSet<long long>(userIdsValue));
}

QString UsersByUserIdsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UsersByUserIdsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_userIds"), m_userIds);
  return helper.toString();
}
