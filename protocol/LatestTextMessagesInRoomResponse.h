#pragma once

#include "protocol/Response.h"

#include "model_types/AttachmentSet.h"
#include "model_types/TextMessageSet.h"

// The newest messages of a room with their attachments. The error is not on the wire: a response
// read from it never has one.
class LatestTextMessagesInRoomResponse : public Response {
 public:
  LatestTextMessagesInRoomResponse();
  LatestTextMessagesInRoomResponse(int requestId, long long roomId, const TextMessageSet& textMessages,
                                   const AttachmentSet& attachments);

  // The room of the request.
  long long roomId() const { return m_roomId; }
  const TextMessageSet& textMessages() const { return m_textMessages; }
  // The attachments of those messages.
  const AttachmentSet& attachments() const { return m_attachments; }

  // The set is written whole; a reserved empty ByteArray stands between it and the attachments.
  ArgList toArgs() const override;
  // The reserved element must be there but may hold anything. A set that cannot be read makes the
  // null response.
  static LatestTextMessagesInRoomResponse fromArgs(const ArgList& args);
  // The sizes of the sets only.
  QString toString() const override;

 private:
  long long m_roomId = 0;
  TextMessageSet m_textMessages;
  AttachmentSet m_attachments;
};
