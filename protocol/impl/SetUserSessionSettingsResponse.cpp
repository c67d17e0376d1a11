/*
 * Packs the result of a session settings change, a request id plus an error record, into an
 * argument list and restores it. toArgs on the sending side and fromArgs on the receiving side
 * must agree on the order, since elements are taken one after another without names.
 */
#include "protocol/SetUserSessionSettingsResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetUserSessionSettingsResponse::SetUserSessionSettingsResponse()
    : Response(NetworkMessageType::SetUserSessionSettingsResponse) {}

SetUserSessionSettingsResponse::SetUserSessionSettingsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserSessionSettingsResponse, requestId, error) {}

ArgList SetUserSessionSettingsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserSessionSettingsResponse SetUserSessionSettingsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserSessionSettingsResponse();
  }
  // Both elements have been read by now; making sense of the error bytes is left to ResponseError.
  return SetUserSessionSettingsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserSessionSettingsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserSessionSettingsResponse"), Response::toString());
  return helper.toString();
}
