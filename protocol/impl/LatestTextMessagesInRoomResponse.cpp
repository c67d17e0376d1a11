#include "protocol/LatestTextMessagesInRoomResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/AttachmentSerializer.h"
#include "protocol/impl/TextMessageSerializer.h"

#include <QDebug>
#include <climits>

using protocol_impl::AttachmentSerializer;
using protocol_impl::TextMessageSerializer;

namespace {
constexpr long long kReservedIndex = 3;
constexpr long long kAttachmentsIndex = 4;
}  // namespace

LatestTextMessagesInRoomResponse::LatestTextMessagesInRoomResponse()
    : Response(NetworkMessageType::LatestTextMessagesInRoomResponse) {}

LatestTextMessagesInRoomResponse::LatestTextMessagesInRoomResponse(int requestId, long long roomId,
                                                                   const TextMessageSet& textMessages,
                                                                   const AttachmentSet& attachments)
    : Response(NetworkMessageType::LatestTextMessagesInRoomResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_textMessages(textMessages),
      m_attachments(attachments) {}

ArgList LatestTextMessagesInRoomResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendByteArray(TextMessageSerializer::toByteArray(m_textMessages, INT_MAX, nullptr));
  args.appendByteArray(QByteArray());
  args.appendByteArray(AttachmentSerializer::toByteArray(m_attachments));
  return args;
}

LatestTextMessagesInRoomResponse LatestTextMessagesInRoomResponse::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  QByteArray textMessagesBytes;
  QByteArray attachmentsBytes;
  TextMessageSet textMessages;
  AttachmentSet attachments;
  // The reserved element is skipped by index, whatever its type.
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getByteArray(2, &textMessagesBytes) ||
      args.size() <= kReservedIndex || !args.getByteArray(kAttachmentsIndex, &attachmentsBytes) ||
      !TextMessageSerializer::fromByteArray(textMessagesBytes, &textMessages) ||
      !AttachmentSerializer::fromByteArray(attachmentsBytes, &attachments)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return LatestTextMessagesInRoomResponse();
  }
  return LatestTextMessagesInRoomResponse(requestId, roomId, textMessages, attachments);
}

QString LatestTextMessagesInRoomResponse::toString() const {
  ToStringHelper helper(QStringLiteral("LatestTextMessagesInRoomResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_textMessages.size()"), m_textMessages.size());
  helper.append(QStringLiteral("m_attachments.size()"), m_attachments.size());
  return helper.toString();
}
