/*
 * Returns a set of text messages for a request id, with the whole set serialized into a single
 * byte array. Serialization works under a size limit, so a large set may go out only in part, and
 * the sender learns of this from a logged warning. No error is written to the arguments, so a
 * response that was read successfully holds a default ResponseError.
 */
#include "protocol/TextMessagesResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/TextMessageSerializer.h"

#include <QDebug>

using protocol_impl::TextMessageSerializer;

TextMessagesResponse::TextMessagesResponse() : Response(NetworkMessageType::TextMessagesResponse) {}

TextMessagesResponse::TextMessagesResponse(int requestId, const TextMessageSet& textMessages)
    : Response(NetworkMessageType::TextMessagesResponse, requestId, ResponseError()), m_textMessages(textMessages) {}

ArgList TextMessagesResponse::toArgs() const {
  int serializedCount = 0;
  const QByteArray textMessages =
      TextMessageSerializer::toByteArray(m_textMessages, MaxSerializedTextMessagesSize, &serializedCount);
  // The serializer reports how many messages it wrote. With 500 messages and 480 written, the
  // warning counts 20, and the response is still sent with the 480.
  if (serializedCount < m_textMessages.size()) {
    qWarning() << m_textMessages.size() - serializedCount << "TextMessages were not serialized due to buffer overflow.";
  }
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(textMessages);
  // fromArgs reads just the first two arguments, so this third one has no influence on what it
  // returns.
  args.appendByteArray(QByteArray());
  return args;
}

TextMessagesResponse TextMessagesResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray textMessagesBytes = reader.nextByteArray();
  TextMessageSet textMessages;
  // The order matters: the bytes are parsed only when both reads succeeded. Either failure
  // discards the whole response, including a request id that was read correctly.
  if (reader.hasError() || !TextMessageSerializer::fromByteArray(textMessagesBytes, &textMessages)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagesResponse();
  }
  return TextMessagesResponse(requestId, textMessages);
}

QString TextMessagesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagesResponse"), Response::toString());
  helper.append(QStringLiteral("m_textMessages.size()"), m_textMessages.size());
  return helper.toString();
}
