/*
 * Converts the request to add one user to several public rooms to an argument list and back. The
 * rooms are a set in memory but a plain Int64 list on the wire, so reading has to rebuild the set.
 */
#include "protocol/AddUserToPublicRoomsRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AddUserToPublicRoomsRequest::AddUserToPublicRoomsRequest() : Request(NetworkMessageType::AddUserToPublicRoomsRequest) {}

AddUserToPublicRoomsRequest::AddUserToPublicRoomsRequest(int requestId, long long userId,
                                                         const FlatSet<long long>& roomIds)
    : Request(NetworkMessageType::AddUserToPublicRoomsRequest, requestId), m_userId(userId), m_roomIds(roomIds) {}

ArgList AddUserToPublicRoomsRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_userId);
  // The whole set is one element, so the message has three elements whatever the number of rooms.
  args.appendInt64List(m_roomIds);
  return args;
}

AddUserToPublicRoomsRequest AddUserToPublicRoomsRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long userId = reader.nextInt64();
  const QList<long long> roomIds = reader.nextInt64List();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AddUserToPublicRoomsRequest();
  }
  // Building the set sorts the ids and drops repeats: a received list 7, 3, 7 becomes 3, 7. Code
  // behind this point need not expect the same room twice.
  return AddUserToPublicRoomsRequest(requestId, userId, FlatSet<long long>(roomIds));
}

QString AddUserToPublicRoomsRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AddUserToPublicRoomsRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomIds"), m_roomIds);
  return helper.toString();
}
