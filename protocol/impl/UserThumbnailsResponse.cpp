/*
 * Carries thumbnail bytes keyed by user id, flattened into one argument list: request id, number
 * of pairs, then id and bytes in turn for each pair. fromArgs walks the pairs by computed index
 * and gives up at the first one it cannot read, dropping those already collected.
 */
#include "protocol/UserThumbnailsResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

UserThumbnailsResponse::UserThumbnailsResponse() : Response(NetworkMessageType::UserThumbnailsResponse) {}

UserThumbnailsResponse::UserThumbnailsResponse(int requestId, const QMap<long long, QByteArray>& userThumbnails)
    : Response(NetworkMessageType::UserThumbnailsResponse, requestId, ResponseError()),
      m_userThumbnails(userThumbnails) {}

ArgList UserThumbnailsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt32(int(m_userThumbnails.size()));
  // QMap iterates in ascending key order, so equal maps give equal lists.
  for (auto it = m_userThumbnails.cbegin(); it != m_userThumbnails.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendByteArray(it.value());
  }
  return args;
}

UserThumbnailsResponse UserThumbnailsResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  int count = 0;
  bool ok = args.getInt32(0, &requestId) && args.getInt32(1, &count);
  QMap<long long, QByteArray> userThumbnails;
  // The count only bounds the loop: a count larger than the list fails at the first missing pair,
  // so nothing is ever reserved for it.
  for (long long i = 0; ok && i < count; ++i) {
    long long userId = 0;
    QByteArray bytes;
    // Pair i lies at 2 + 2i and 3 + 2i: with a count of 2, the pairs are elements 2 and 3, then 4
    // and 5. The index is a long long, so doubling it cannot overflow for any Int32 count.
    ok = args.getInt64(2 + 2 * i, &userId) && args.getByteArray(3 + 2 * i, &bytes);
    if (ok) {
      // An id that occurs twice keeps the bytes of its later pair.
      userThumbnails.insert(userId, bytes);
    }
  }
  if (!ok) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserThumbnailsResponse();
  }
  return UserThumbnailsResponse(requestId, userThumbnails);
}

QString UserThumbnailsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserThumbnailsResponse"), Response::toString());
  helper.append(QStringLiteral("m_userThumbnails.count()"), m_userThumbnails.count());
  return helper.toString();
}
