/*
 * Carries the session list of one user back under the id of the request, together with an error
 * value. The argument list has four elements: request id (Int32), error bytes, user id (Int64) and
 * the serialized sessions. fromArgs builds the response only when all four are there and the
 * sessions decode.
 */
#include "protocol/UserSessionInfosResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/UserSessionInfoSerializer.h"

using protocol_impl::UserSessionInfoSerializer;

UserSessionInfosResponse::UserSessionInfosResponse() : Response(NetworkMessageType::UserSessionInfosResponse) {}

UserSessionInfosResponse::UserSessionInfosResponse(int requestId, const ResponseError& error, long long userId,
                                                   const UserSessionInfoList& userSessionInfos)
    : Response(NetworkMessageType::UserSessionInfosResponse, requestId, error),
      m_userId(userId),
      m_userSessionInfos(userSessionInfos) {}

ArgList UserSessionInfosResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_userId);
  // All sessions share this one element, so the outer list keeps its four elements however many
  // sessions there are.
  args.appendByteArray(UserSessionInfoSerializer::toByteArray(m_userSessionInfos));
  return args;
}

UserSessionInfosResponse UserSessionInfosResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray errorBytes;
  long long userId = 0;
  QByteArray infosBytes;
  UserSessionInfoList userSessionInfos;
  // infosBytes are decoded last, once the four elements are known to be present. errorBytes are
  // only fetched here and become a ResponseError in the final return.
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &errorBytes) || !args.getInt64(2, &userId) ||
      !args.getByteArray(3, &infosBytes) || !UserSessionInfoSerializer::fromByteArray(infosBytes, &userSessionInfos)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UserSessionInfosResponse();
  }
  return UserSessionInfosResponse(requestId, ResponseError::fromByteArray(errorBytes), userId, userSessionInfos);
}

QString UserSessionInfosResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UserSessionInfosResponse"), Response::toString());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_userSessionInfos.size()"), m_userSessionInfos.userSessionInfos().size());
  return helper.toString();
}
