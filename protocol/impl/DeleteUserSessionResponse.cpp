#include "protocol/DeleteUserSessionResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

DeleteUserSessionResponse::DeleteUserSessionResponse() : Response(NetworkMessageType::DeleteUserSessionResponse) {}

DeleteUserSessionResponse::DeleteUserSessionResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeleteUserSessionResponse, requestId, error) {}

ArgList DeleteUserSessionResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeleteUserSessionResponse DeleteUserSessionResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteUserSessionResponse();
  }
  return DeleteUserSessionResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeleteUserSessionResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteUserSessionResponse"), Response::toString());
  return helper.toString();
}
