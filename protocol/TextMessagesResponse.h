#pragma once

#include "protocol/Response.h"

#include "model_types/TextMessageSet.h"

// The text messages asked for by id. The error is not on the wire: a response read from it never
// has one.
class TextMessagesResponse : public Response {
 public:
  // The bound of the encoded set: nine tenths of the largest frame the connection accepts.
  static constexpr int MaxSerializedTextMessagesSize = 7549747;

  TextMessagesResponse();
  TextMessagesResponse(int requestId, const TextMessageSet& textMessages);

  const TextMessageSet& textMessages() const { return m_textMessages; }

  // Writes the leading messages whose set form fits in MaxSerializedTextMessagesSize and logs a
  // warning with the number left out; the receiver asks for those again in a later pass. A
  // reserved empty ByteArray follows the set.
  ArgList toArgs() const override;
  // Reads the request id and the set only. A set that cannot be read makes the null response.
  static TextMessagesResponse fromArgs(const ArgList& args);
  // The number of messages only.
  QString toString() const override;

 private:
  TextMessageSet m_textMessages;
};
