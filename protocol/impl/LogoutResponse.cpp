#include "protocol/LogoutResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

LogoutResponse::LogoutResponse() : Response(NetworkMessageType::LogoutResponse) {}

LogoutResponse::LogoutResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::LogoutResponse, requestId, error) {}

ArgList LogoutResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

LogoutResponse LogoutResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LogoutResponse();
  }
  return LogoutResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString LogoutResponse::toString() const {
  ToStringHelper helper(QStringLiteral("LogoutResponse"), Response::toString());
  return helper.toString();
}
