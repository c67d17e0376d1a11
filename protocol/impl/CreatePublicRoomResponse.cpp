#include "protocol/CreatePublicRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreatePublicRoomResponse::CreatePublicRoomResponse() : Response(NetworkMessageType::CreatePublicRoomResponse) {}

CreatePublicRoomResponse::CreatePublicRoomResponse(int requestId, const ResponseError& error, long long createdRoomId)
    : Response(NetworkMessageType::CreatePublicRoomResponse, requestId, error), m_createdRoomId(createdRoomId) {}

CreatePublicRoomResponse::CreatePublicRoomResponse(int requestId, const ResponseError& error)
    : CreatePublicRoomResponse(requestId, error, -1) {}

CreatePublicRoomResponse::CreatePublicRoomResponse(int requestId, long long createdRoomId)
    : CreatePublicRoomResponse(requestId, ResponseError(), createdRoomId) {}

ArgList CreatePublicRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_createdRoomId);
  return args;
}

CreatePublicRoomResponse CreatePublicRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long createdRoomId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreatePublicRoomResponse();
  }
  return CreatePublicRoomResponse(requestId, ResponseError::fromByteArray(errorBytes), createdRoomId);
}

QString CreatePublicRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CreatePublicRoomResponse"), Response::toString());
  // The base text of a null response is "[Null]" alone; a field after it would spoil that form.
  if (!isNull()) {
    helper.append(QStringLiteral("m_createdRoomId"), m_createdRoomId);
  }
  return helper.toString();
}
