#include "protocol/ImportUsersResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

ImportUsersResponse::ImportUsersResponse() : Response(NetworkMessageType::ImportUsersResponse) {}

ImportUsersResponse::ImportUsersResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::ImportUsersResponse, requestId, error) {}

ArgList ImportUsersResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

ImportUsersResponse ImportUsersResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ImportUsersResponse();
  }
  return ImportUsersResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString ImportUsersResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ImportUsersResponse"), Response::toString());
  return helper.toString();
}
