#include "protocol/SetRoomArchivedResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetRoomArchivedResponse::SetRoomArchivedResponse() : Response(NetworkMessageType::SetRoomArchivedResponse) {}

SetRoomArchivedResponse::SetRoomArchivedResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetRoomArchivedResponse, requestId, error) {}

ArgList SetRoomArchivedResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetRoomArchivedResponse SetRoomArchivedResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetRoomArchivedResponse();
  }
  return SetRoomArchivedResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetRoomArchivedResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetRoomArchivedResponse"), Response::toString());
  return helper.toString();
}
