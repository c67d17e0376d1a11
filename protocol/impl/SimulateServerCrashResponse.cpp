/*
 * Returns the outcome of a simulated crash request as a request id and an error record in an
 * argument list. It is built either directly from those values or by fromArgs from a received
 * list, where a read error is logged and gives the default-constructed response.
 */
#include "protocol/SimulateServerCrashResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SimulateServerCrashResponse::SimulateServerCrashResponse()
    : Response(NetworkMessageType::SimulateServerCrashResponse) {}

SimulateServerCrashResponse::SimulateServerCrashResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SimulateServerCrashResponse, requestId, error) {}

ArgList SimulateServerCrashResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SimulateServerCrashResponse SimulateServerCrashResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  // The reader moves forward with each call, so swapping these two reads would ask for the wrong
  // type at both positions.
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SimulateServerCrashResponse();
  }
  return SimulateServerCrashResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SimulateServerCrashResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SimulateServerCrashResponse"), Response::toString());
  return helper.toString();
}
