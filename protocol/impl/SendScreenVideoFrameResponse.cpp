#include "protocol/SendScreenVideoFrameResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SendScreenVideoFrameResponse::SendScreenVideoFrameResponse()
    : Response(NetworkMessageType::SendScreenVideoFrameResponse) {}

SendScreenVideoFrameResponse::SendScreenVideoFrameResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SendScreenVideoFrameResponse, requestId, error) {}

ArgList SendScreenVideoFrameResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SendScreenVideoFrameResponse SendScreenVideoFrameResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SendScreenVideoFrameResponse();
  }
  return SendScreenVideoFrameResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SendScreenVideoFrameResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SendScreenVideoFrameResponse"), Response::toString());
  return helper.toString();
}
