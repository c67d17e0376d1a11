#pragma once

#include "protocol/Response.h"

// Answers CreatePrivateRoomRequest with the id of the room that the server made; -1 when there is none. The room
// itself reaches the client with the next synchronisation. The room id may be missing from the list or be of
// another type: the response is read all the same, without a room.
class CreatePrivateRoomResponse : public Response {
 public:
  CreatePrivateRoomResponse();
  CreatePrivateRoomResponse(int requestId, const ResponseError& error, long long createdRoomId);
  // The answer with an error: no room was created.
  CreatePrivateRoomResponse(int requestId, const ResponseError& error);
  CreatePrivateRoomResponse(int requestId, long long createdRoomId);

  long long createdRoomId() const { return m_createdRoomId; }

  ArgList toArgs() const override;
  static CreatePrivateRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_createdRoomId = -1;
};
