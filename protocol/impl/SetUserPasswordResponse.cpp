#include "protocol/SetUserPasswordResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

SetUserPasswordResponse::SetUserPasswordResponse() : Response(NetworkMessageType::SetUserPasswordResponse) {}

SetUserPasswordResponse::SetUserPasswordResponse(int requestId, const ResponseError& error, long long userId)
    : Response(NetworkMessageType::SetUserPasswordResponse, requestId, error), m_userId(userId) {}

ArgList SetUserPasswordResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_userId);
  return args;
}

SetUserPasswordResponse SetUserPasswordResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  QByteArray errorBytes;
  long long userId = 0;
  if (!args.getInt32(0, &requestId) || !args.getByteArray(1, &errorBytes) || !args.getInt64(2, &userId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserPasswordResponse();
  }
  return SetUserPasswordResponse(requestId, ResponseError::fromByteArray(errorBytes), userId);
}

QString SetUserPasswordResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserPasswordResponse"), Response::toString());
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}
