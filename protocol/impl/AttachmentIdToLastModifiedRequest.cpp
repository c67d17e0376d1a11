#include "protocol/AttachmentIdToLastModifiedRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentIdToLastModifiedRequest::AttachmentIdToLastModifiedRequest()
    : Request(NetworkMessageType::AttachmentIdToLastModifiedRequest) {}

AttachmentIdToLastModifiedRequest::AttachmentIdToLastModifiedRequest(int requestId, long long roomId,
                                                                     const EntityIdRange& attachmentIdRange)
    : Request(NetworkMessageType::AttachmentIdToLastModifiedRequest, requestId),
      m_roomId(roomId),
      m_attachmentIdRange(attachmentIdRange) {}

ArgList AttachmentIdToLastModifiedRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_attachmentIdRange.minEntityId());
  args.appendInt64(m_attachmentIdRange.maxEntityId());
  return args;
}

AttachmentIdToLastModifiedRequest AttachmentIdToLastModifiedRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long roomId = 0;
  long long firstAttachmentId = 0;
  long long lastAttachmentId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &roomId) || !args.getInt64(2, &firstAttachmentId) ||
      !args.getInt64(3, &lastAttachmentId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentIdToLastModifiedRequest();
  }
  return AttachmentIdToLastModifiedRequest(requestId, roomId, EntityIdRange(firstAttachmentId, lastAttachmentId));
}

QString AttachmentIdToLastModifiedRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentIdToLastModifiedRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_attachmentIdRange.toString()"), m_attachmentIdRange.toString());
  return helper.toString();
}
