/*
 * Carries the result of a start-call request as a request id and a serialized error record.
 * fromArgs undoes toArgs element by element; if the list does not fit, its text goes to the
 * critical log and the default-constructed response is returned.
 */
#include "protocol/StartCallResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

StartCallResponse::StartCallResponse() : Response(NetworkMessageType::StartCallResponse) {}

StartCallResponse::StartCallResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::StartCallResponse, requestId, error) {}

ArgList StartCallResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

StartCallResponse StartCallResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    // noquote keeps the list's text free of added quotes and escapes in the log.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return StartCallResponse();
  }
  return StartCallResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString StartCallResponse::toString() const {
  ToStringHelper helper(QStringLiteral("StartCallResponse"), Response::toString());
  return helper.toString();
}
