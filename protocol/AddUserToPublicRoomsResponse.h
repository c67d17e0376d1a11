#pragma once

#include "protocol/Response.h"

#include <QList>

// Answers AddUserToPublicRoomsRequest with the rooms to which the user was added, in the server's order.
class AddUserToPublicRoomsResponse : public Response {
 public:
  AddUserToPublicRoomsResponse();
  AddUserToPublicRoomsResponse(int requestId, const ResponseError& error, const QList<long long>& userAddedToRoomIds);
  AddUserToPublicRoomsResponse(int requestId, const ResponseError& error);

  const QList<long long>& userAddedToRoomIds() const { return m_userAddedToRoomIds; }

  ArgList toArgs() const override;
  static AddUserToPublicRoomsResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QList<long long> m_userAddedToRoomIds;
};
