#include "protocol/SetSmtpServerOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetSmtpServerOptionsResponse::SetSmtpServerOptionsResponse()
    : Response(NetworkMessageType::SetSmtpServerOptionsResponse) {}

SetSmtpServerOptionsResponse::SetSmtpServerOptionsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetSmtpServerOptionsResponse, requestId, error) {}

ArgList SetSmtpServerOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetSmtpServerOptionsResponse SetSmtpServerOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetSmtpServerOptionsResponse();
  }
  return SetSmtpServerOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetSmtpServerOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetSmtpServerOptionsResponse"), Response::toString());
  return helper.toString();
}
