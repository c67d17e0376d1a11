/*
 * Returns messages of a room together with their attachments and the number of comments per
 * message. Each of the three collections is packed into its own byte array behind three integers,
 * the first two by their serializers and the counts by this class. fromArgs() accepts the response
 * only if all three unpack, and otherwise logs the arguments and gives the null response.
 */
#include "protocol/TextMessagesInRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/AttachmentSerializer.h"
#include "protocol/impl/TextMessageSerializer.h"

#include <QDebug>
#include <climits>

using protocol_impl::AttachmentSerializer;
using protocol_impl::TextMessageSerializer;

TextMessagesInRoomResponse::TextMessagesInRoomResponse() : Response(NetworkMessageType::TextMessagesInRoomResponse) {}

TextMessagesInRoomResponse::TextMessagesInRoomResponse(int requestId, long long roomId, long long parentMessageId,
                                                       const TextMessageSet& textMessages,
                                                       const AttachmentSet& attachments,
                                                       const QMap<long long, int>& commentCountByMessageId)
    : Response(NetworkMessageType::TextMessagesInRoomResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_parentMessageId(parentMessageId),
      m_textMessages(textMessages),
      m_attachments(attachments),
      m_commentCountByMessageId(commentCountByMessageId) {}

// Writes the number of entries and then each id with its count, in ascending id order. The map
// {10:2, 15:0} becomes 2, 10, 2, 15, 0.
QByteArray TextMessagesInRoomResponse::toByteArray(const QMap<long long, int>& commentCountByMessageId) {
  ArgList args;
  args.appendInt32(int(commentCountByMessageId.size()));
  for (auto it = commentCountByMessageId.cbegin(); it != commentCountByMessageId.cend(); ++it) {
    args.appendInt64(it.key());
    args.appendInt32(it.value());
  }
  return args.data();
}

bool TextMessagesInRoomResponse::fromByteArray(const QByteArray& bytes, QMap<long long, int>* commentCountByMessageId) {
  ArgReader reader(bytes);
  const int count = reader.nextInt32();
  // A count of zero is valid and gives no entries, while a negative one is refused.
  if (reader.hasError() || count < 0) {
    return false;
  }
  // Entries are gathered in a local map, so a failure halfway leaves the caller's map unchanged.
  QMap<long long, int> read;
  for (int i = 0; i < count; ++i) {
    const long long messageId = reader.nextInt64();
    const int commentCount = reader.nextInt32();
    // Testing inside the loop ends it at the first missing value, so a count larger than the data
    // does not keep it running.
    if (reader.hasError()) {
      return false;
    }
    // If an id occurs twice, the later count replaces the earlier one.
    read.insert(messageId, commentCount);
  }
  // This merges into the caller's map: ids already there are overwritten and others stay.
  // fromArgs() passes an empty map, so it gets just the entries read.
  commentCountByMessageId->insert(read);
  return true;
}

ArgList TextMessagesInRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_parentMessageId);
  // INT_MAX as the limit means the set is not cut short in practice, which is why the number
  // written is not asked for.
  args.appendByteArray(TextMessageSerializer::toByteArray(m_textMessages, INT_MAX, nullptr));
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachments));
  args.appendByteArray(toByteArray(m_commentCountByMessageId));
  return args;
}

TextMessagesInRoomResponse TextMessagesInRoomResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long parentMessageId = reader.nextInt64();
  const QByteArray textMessagesBytes = reader.nextByteArray();
  const QByteArray attachmentsBytes = reader.nextByteArray();
  const QByteArray commentCountsBytes = reader.nextByteArray();
  TextMessageSet textMessages;
  AttachmentSet attachments;
  QMap<long long, int> commentCountByMessageId;
  // The tests run left to right and stop at the first failure, so nothing is decoded from
  // arguments that were not read properly.
  if (reader.hasError() || !TextMessageSerializer::fromByteArray(textMessagesBytes, &textMessages) ||
      !AttachmentSerializer::fromByteArray(attachmentsBytes, &attachments) ||
      !fromByteArray(commentCountsBytes, &commentCountByMessageId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagesInRoomResponse();
  }
  return TextMessagesInRoomResponse(requestId, roomId, parentMessageId, textMessages, attachments,
                                    commentCountByMessageId);
}

QString TextMessagesInRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagesInRoomResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_parentMessageId"), m_parentMessageId);
  // Only the sizes of the collections are printed, which keeps message texts out of this output
  // and the line short.
  helper.append(QStringLiteral("m_textMessages.size()"), m_textMessages.size());
  helper.append(QStringLiteral("m_attachments.size()"), m_attachments.size());
  helper.append(QStringLiteral("m_commentCountByMessageId.size()"), m_commentCountByMessageId.size());
  return helper.toString();
}
