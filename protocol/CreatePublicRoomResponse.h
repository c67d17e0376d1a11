#pragma once

#include "protocol/Response.h"

// Answers CreatePublicRoomRequest with the id of the room that the server made; -1 when there is none. The room
// itself reaches the client with the next synchronisation.
class CreatePublicRoomResponse : public Response {
 public:
  CreatePublicRoomResponse();
  CreatePublicRoomResponse(int requestId, const ResponseError& error, long long createdRoomId);
  // The answer with an error: no room was created.
  CreatePublicRoomResponse(int requestId, const ResponseError& error);
  CreatePublicRoomResponse(int requestId, long long createdRoomId);

  long long createdRoomId() const { return m_createdRoomId; }

  ArgList toArgs() const override;
  static CreatePublicRoomResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_createdRoomId = -1;
};
