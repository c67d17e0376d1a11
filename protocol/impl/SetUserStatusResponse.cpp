/*
 * Reports the outcome of a status change as a request id and an error record. toArgs writes the id
 * first, fromArgs takes the two back in sequence, and a read error leads to a critical log line
 * and the default-constructed response.
 */
#include "protocol/SetUserStatusResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetUserStatusResponse::SetUserStatusResponse() : Response(NetworkMessageType::SetUserStatusResponse) {}

SetUserStatusResponse::SetUserStatusResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserStatusResponse, requestId, error) {}

ArgList SetUserStatusResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserStatusResponse SetUserStatusResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Both elements are requested first and the reader's error state is looked at once, for the
  // pair.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserStatusResponse();
  }
  return SetUserStatusResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserStatusResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserStatusResponse"), Response::toString());
  return helper.toString();
}
