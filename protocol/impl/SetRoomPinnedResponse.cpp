#include "protocol/SetRoomPinnedResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetRoomPinnedResponse::SetRoomPinnedResponse() : Response(NetworkMessageType::SetRoomPinnedResponse) {}

SetRoomPinnedResponse::SetRoomPinnedResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetRoomPinnedResponse, requestId, error) {}

ArgList SetRoomPinnedResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetRoomPinnedResponse SetRoomPinnedResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomPinnedResponse();
  }
  return SetRoomPinnedResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetRoomPinnedResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomPinnedResponse"), Response::toString());
  return helper.toString();
}
