#include "protocol/CreatePrivateRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreatePrivateRoomResponse::CreatePrivateRoomResponse() : Response(NetworkMessageType::CreatePrivateRoomResponse) {}

CreatePrivateRoomResponse::CreatePrivateRoomResponse(int requestId, const ResponseError& error, long long createdRoomId)
    : Response(NetworkMessageType::CreatePrivateRoomResponse, requestId, error), m_createdRoomId(createdRoomId) {}

CreatePrivateRoomResponse::CreatePrivateRoomResponse(int requestId, const ResponseError& error)
    : CreatePrivateRoomResponse(requestId, error, -1) {}

CreatePrivateRoomResponse::CreatePrivateRoomResponse(int requestId, long long createdRoomId)
    : CreatePrivateRoomResponse(requestId, ResponseError(), createdRoomId) {}

ArgList CreatePrivateRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_createdRoomId);
  return args;
}

CreatePrivateRoomResponse CreatePrivateRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreatePrivateRoomResponse();
  }
  long long createdRoomId = -1;
  args.getInt64(2, &createdRoomId);
  return CreatePrivateRoomResponse(requestId, ResponseError::fromByteArray(errorBytes), createdRoomId);
}

QString CreatePrivateRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CreatePrivateRoomResponse"), Response::toString());
  // The base text of a null response is "[Null]" alone; a field after it would spoil that form.
  if (!isNull()) {
    helper.append(QStringLiteral("m_createdRoomId"), m_createdRoomId);
  }
  return helper.toString();
}
