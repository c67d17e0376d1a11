/*
 * Carries the outcome of accepting a call as two elements, the request id and the serialized
 * ResponseError. It adds no field of its own, so the debug text is that of the base class under
 * this class's name.
 */
#include "protocol/AcceptCallResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AcceptCallResponse::AcceptCallResponse() : Response(NetworkMessageType::AcceptCallResponse) {}

AcceptCallResponse::AcceptCallResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::AcceptCallResponse, requestId, error) {}

ArgList AcceptCallResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

AcceptCallResponse AcceptCallResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Asked once after both reads, which relies on the reader remembering a failure. The two values
  // mean nothing until this test has passed.
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AcceptCallResponse();
  }
  return AcceptCallResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString AcceptCallResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AcceptCallResponse"), Response::toString());
  return helper.toString();
}
