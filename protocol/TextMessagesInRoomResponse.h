#pragma once

#include "protocol/Response.h"

#include "model_types/AttachmentSet.h"
#include "model_types/TextMessageSet.h"

#include <QByteArray>
#include <QMap>

// A page of the history of a room or of a discussion, with the attachments of its messages and
// their comment counts. The client decodes it but no component reads it. The error is not on the
// wire: a response read from it never has one.
class TextMessagesInRoomResponse : public Response {
 public:
  TextMessagesInRoomResponse();
  TextMessagesInRoomResponse(int requestId, long long roomId, long long parentMessageId,
                             const TextMessageSet& textMessages, const AttachmentSet& attachments,
                             const QMap<long long, int>& commentCountByMessageId);

  // The room and the parent of the request.
  long long roomId() const { return m_roomId; }
  long long parentMessageId() const { return m_parentMessageId; }
  const TextMessageSet& textMessages() const { return m_textMessages; }
  const AttachmentSet& attachments() const { return m_attachments; }
  // Per message id, the number of comments in its discussion.
  const QMap<long long, int>& commentCountByMessageId() const { return m_commentCountByMessageId; }

  // An argument list of the Int32 number of entries, then per entry ascending by id the Int64 id
  // and the Int32 count.
  static QByteArray toByteArray(const QMap<long long, int>& commentCountByMessageId);
  // False, without a log line, for bytes that are no list, a count that is missing, mistyped or
  // negative, or a counted pair that is missing or mistyped; elements after the counted pairs are
  // ignored. The pairs are inserted into *commentCountByMessageId (a repeated id keeps its last
  // count).
  static bool fromByteArray(const QByteArray& bytes, QMap<long long, int>* commentCountByMessageId);

  ArgList toArgs() const override;
  // Any nested form that cannot be read makes the null response.
  static TextMessagesInRoomResponse fromArgs(const ArgList& args);
  // The sizes of the sets and of the map only.
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_parentMessageId = 0;
  TextMessageSet m_textMessages;
  AttachmentSet m_attachments;
  QMap<long long, int> m_commentCountByMessageId;
};
