#include "protocol/DeleteAttachmentRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

DeleteAttachmentRequest::DeleteAttachmentRequest() : Request(NetworkMessageType::DeleteAttachmentRequest) {}

DeleteAttachmentRequest::DeleteAttachmentRequest(int requestId, long long attachmentId)
    : Request(NetworkMessageType::DeleteAttachmentRequest, requestId), m_attachmentId(attachmentId) {}

ArgList DeleteAttachmentRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  return args;
}

DeleteAttachmentRequest DeleteAttachmentRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteAttachmentRequest();
  }
  return DeleteAttachmentRequest(requestId, attachmentId);
}

QString DeleteAttachmentRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteAttachmentRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  return helper.toString();
}
