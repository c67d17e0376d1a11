#include "protocol/SetUserNameResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserNameResponse::SetUserNameResponse() : Response(NetworkMessageType::SetUserNameResponse) {}

SetUserNameResponse::SetUserNameResponse(int requestId, const ResponseError& error, long long userId)
    : Response(NetworkMessageType::SetUserNameResponse, requestId, error), m_userId(userId) {}

ArgList SetUserNameResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_userId);
  return args;
}

SetUserNameResponse SetUserNameResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray errorBytes;
  long long userId = 0;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &errorBytes) || !args.getInt64(2, &userId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserNameResponse();
  }
  return SetUserNameResponse(requestId, ResponseError::fromByteArray(errorBytes), userId);
}

QString SetUserNameResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserNameResponse"), Response::toString());
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}
