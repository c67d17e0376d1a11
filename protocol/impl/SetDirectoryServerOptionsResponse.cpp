/*
 * Moves the result of a directory server options change through an ArgList: the request id first,
 * then the serialized ResponseError. The options themselves are not sent back in this reply.
 */
#include "protocol/SetDirectoryServerOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetDirectoryServerOptionsResponse::SetDirectoryServerOptionsResponse()
    : Response(NetworkMessageType::SetDirectoryServerOptionsResponse) {}

SetDirectoryServerOptionsResponse::SetDirectoryServerOptionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetDirectoryServerOptionsResponse, requestId, error) {}

ArgList SetDirectoryServerOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

// Rebuilds the reply by reading in the order toArgs wrote. A caller gets an object in every case,
// so a failed read shows up as a default-constructed reply and a critical log line, not as a
// return code.
SetDirectoryServerOptionsResponse SetDirectoryServerOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetDirectoryServerOptionsResponse();
  }
  return SetDirectoryServerOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetDirectoryServerOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetDirectoryServerOptionsResponse"), Response::toString());
  return helper.toString();
}
