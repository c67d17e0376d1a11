#include "protocol/DeleteServerCrashReportsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteServerCrashReportsResponse::DeleteServerCrashReportsResponse()
    : Response(NetworkMessageType::DeleteServerCrashReportsResponse) {}

DeleteServerCrashReportsResponse::DeleteServerCrashReportsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeleteServerCrashReportsResponse, requestId, error) {}

ArgList DeleteServerCrashReportsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeleteServerCrashReportsResponse DeleteServerCrashReportsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteServerCrashReportsResponse();
  }
  return DeleteServerCrashReportsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeleteServerCrashReportsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteServerCrashReportsResponse"), Response::toString());
  return helper.toString();
}
