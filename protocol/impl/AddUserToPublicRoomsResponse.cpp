/*
 * Carries the outcome of adding a user to several public rooms: the request id, the serialized
 * ResponseError and the list of room ids. Error and list travel side by side and neither is
 * derived from the other, so a response can hold both.
 */
#include "protocol/AddUserToPublicRoomsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AddUserToPublicRoomsResponse::AddUserToPublicRoomsResponse()
    : Response(NetworkMessageType::AddUserToPublicRoomsResponse) {}

AddUserToPublicRoomsResponse::AddUserToPublicRoomsResponse(int requestId, const ResponseError& error,
                                                           const QList<long long>& userAddedToRoomIds)
    : Response(NetworkMessageType::AddUserToPublicRoomsResponse, requestId, error),
      m_userAddedToRoomIds(userAddedToRoomIds) {}

// For an outcome without rooms to report. It delegates with an empty list, so toArgs() still
// writes the third element and fromArgs() can read it unconditionally.
AddUserToPublicRoomsResponse::AddUserToPublicRoomsResponse(int requestId, const ResponseError& error)
    : AddUserToPublicRoomsResponse(requestId, error, QList<long long>()) {}

ArgList AddUserToPublicRoomsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64List(m_userAddedToRoomIds);
  return args;
}

AddUserToPublicRoomsResponse AddUserToPublicRoomsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const QList<long long> userAddedToRoomIds = reader.nextInt64List();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AddUserToPublicRoomsResponse();
  }
  // The ids stay a list in the order received; unlike in the request, nothing is sorted and
  // repeats are kept.
  return AddUserToPublicRoomsResponse(requestId, ResponseError::fromByteArray(errorBytes), userAddedToRoomIds);
}

QString AddUserToPublicRoomsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AddUserToPublicRoomsResponse"), Response::toString());
  // The base text of a null response is "[Null]" alone; a field after it would spoil that form.
  if (!isNull()) {
    helper.append(QStringLiteral("m_userAddedToRoomIds"), m_userAddedToRoomIds);
  }
  return helper.toString();
}
