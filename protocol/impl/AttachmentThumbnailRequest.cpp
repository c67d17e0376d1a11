#include "protocol/AttachmentThumbnailRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentThumbnailRequest::AttachmentThumbnailRequest() : Request(NetworkMessageType::AttachmentThumbnailRequest) {}

AttachmentThumbnailRequest::AttachmentThumbnailRequest(int requestId, long long attachmentId)
    : Request(NetworkMessageType::AttachmentThumbnailRequest, requestId), m_attachmentId(attachmentId) {}

ArgList AttachmentThumbnailRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  return args;
}

AttachmentThumbnailRequest AttachmentThumbnailRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentThumbnailRequest();
  }
  return AttachmentThumbnailRequest(requestId, attachmentId);
}

QString AttachmentThumbnailRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentThumbnailRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  return helper.toString();
}
