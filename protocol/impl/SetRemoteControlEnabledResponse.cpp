#include "protocol/SetRemoteControlEnabledResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetRemoteControlEnabledResponse::SetRemoteControlEnabledResponse()
    : Response(NetworkMessageType::SetRemoteControlEnabledResponse) {}

SetRemoteControlEnabledResponse::SetRemoteControlEnabledResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetRemoteControlEnabledResponse, requestId, error) {}

ArgList SetRemoteControlEnabledResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetRemoteControlEnabledResponse SetRemoteControlEnabledResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRemoteControlEnabledResponse();
  }
  return SetRemoteControlEnabledResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetRemoteControlEnabledResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetRemoteControlEnabledResponse"), Response::toString());
  return helper.toString();
}
