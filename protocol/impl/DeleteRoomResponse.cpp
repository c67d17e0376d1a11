#include "protocol/DeleteRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteRoomResponse::DeleteRoomResponse() : Response(NetworkMessageType::DeleteRoomResponse) {}

DeleteRoomResponse::DeleteRoomResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeleteRoomResponse, requestId, error) {}

ArgList DeleteRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeleteRoomResponse DeleteRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteRoomResponse();
  }
  return DeleteRoomResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeleteRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteRoomResponse"), Response::toString());
  return helper.toString();
}
