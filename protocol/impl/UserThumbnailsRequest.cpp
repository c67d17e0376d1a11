/*
 * Carries a request id (Int32, index 0) and a set of user ids (Int64 list, index 1) through an
 * argument list. A list that cannot be read this way is logged and gives the default-built
 * request.
 */
#include "protocol/UserThumbnailsRequest.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserThumbnailsRequest::UserThumbnailsRequest() : Request(NetworkMessageType::UserThumbnailsRequest) {}

UserThumbnailsRequest::UserThumbnailsRequest(int requestId, const FlatSet<long long>& userIds)
    : Request(NetworkMessageType::UserThumbnailsRequest, requestId), m_userIds(userIds) {}

ArgList UserThumbnailsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64List(m_userIds);
  return args;
}

UserThumbnailsRequest UserThumbnailsRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  QList<long long> userIds;
  if (!args.getInt32(0, &requestId) || !args.getInt64List(1, &userIds)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserThumbnailsRequest();
  }
  // The set is written as a plain Int64 list, so reading yields a QList from which the set is
  // built again.
  return UserThumbnailsRequest(requestId, FlatSet<long long>(userIds));
}

QString UserThumbnailsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("UserThumbnailsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  // Only the number of ids is written, which keeps the line short for a large set.
  helper.append(QStringLiteral("m_userIds.size()"), m_userIds.size());
  return helper.toString();
}
