#include "protocol/MoveAttachmentToAnotherTextMessageRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

MoveAttachmentToAnotherTextMessageRequest::MoveAttachmentToAnotherTextMessageRequest()
    : Request(NetworkMessageType::MoveAttachmentToAnotherTextMessageRequest) {}

MoveAttachmentToAnotherTextMessageRequest::MoveAttachmentToAnotherTextMessageRequest(int requestId,
                                                                                     long long attachmentIdToBeMoved,
                                                                                     long long textMessageIdToMoveInto)
    : Request(NetworkMessageType::MoveAttachmentToAnotherTextMessageRequest, requestId),
      m_attachmentIdToBeMoved(attachmentIdToBeMoved),
      m_textMessageIdToMoveInto(textMessageIdToMoveInto) {}

ArgList MoveAttachmentToAnotherTextMessageRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentIdToBeMoved);
  args.appendInt64(m_textMessageIdToMoveInto);
  return args;
}

MoveAttachmentToAnotherTextMessageRequest MoveAttachmentToAnotherTextMessageRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long attachmentIdToBeMoved = reader.nextInt64();
  const long long textMessageIdToMoveInto = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return MoveAttachmentToAnotherTextMessageRequest();
  }
  return MoveAttachmentToAnotherTextMessageRequest(requestId, attachmentIdToBeMoved, textMessageIdToMoveInto);
}

QString MoveAttachmentToAnotherTextMessageRequest::toString() const {
  ToStringHelper helper(QStringLiteral("MoveAttachmentToAnotherTextMessageRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentIdToBeMoved"), m_attachmentIdToBeMoved);
  helper.append(QStringLiteral("m_textMessageIdToMoveInto"), m_textMessageIdToMoveInto);
  return helper.toString();
}
