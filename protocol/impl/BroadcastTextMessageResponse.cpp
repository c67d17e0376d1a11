#include "protocol/BroadcastTextMessageResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BroadcastTextMessageResponse::BroadcastTextMessageResponse()
    : Response(NetworkMessageType::BroadcastTextMessageResponse) {}

BroadcastTextMessageResponse::BroadcastTextMessageResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::BroadcastTextMessageResponse, requestId, error) {}

ArgList BroadcastTextMessageResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

BroadcastTextMessageResponse BroadcastTextMessageResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BroadcastTextMessageResponse();
  }
  return BroadcastTextMessageResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString BroadcastTextMessageResponse::toString() const {
  ToStringHelper helper(QStringLiteral("BroadcastTextMessageResponse"), Response::toString());
  return helper.toString();
}
