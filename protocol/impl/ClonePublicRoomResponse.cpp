#include "protocol/ClonePublicRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ClonePublicRoomResponse::ClonePublicRoomResponse() : Response(NetworkMessageType::ClonePublicRoomResponse) {}

ClonePublicRoomResponse::ClonePublicRoomResponse(int requestId, const ResponseError& error, long long createdRoomId)
    : Response(NetworkMessageType::ClonePublicRoomResponse, requestId, error), m_createdRoomId(createdRoomId) {}

ClonePublicRoomResponse::ClonePublicRoomResponse(int requestId, const ResponseError& error)
    : ClonePublicRoomResponse(requestId, error, -1) {}

ClonePublicRoomResponse::ClonePublicRoomResponse(int requestId, long long createdRoomId)
    : ClonePublicRoomResponse(requestId, ResponseError(), createdRoomId) {}

ArgList ClonePublicRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_createdRoomId);
  return args;
}

ClonePublicRoomResponse ClonePublicRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long createdRoomId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ClonePublicRoomResponse();
  }
  return ClonePublicRoomResponse(requestId, ResponseError::fromByteArray(errorBytes), createdRoomId);
}

QString ClonePublicRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ClonePublicRoomResponse"), Response::toString());
  // The base text of a null response is "[Null]" alone; a field after it would spoil that form.
  if (!isNull()) {
    helper.append(QStringLiteral("m_createdRoomId"), m_createdRoomId);
  }
  return helper.toString();
}
