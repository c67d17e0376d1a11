#include "protocol/AttachmentFileInfoRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AttachmentFileInfoRequest::AttachmentFileInfoRequest() : Request(NetworkMessageType::AttachmentFileInfoRequest) {}

AttachmentFileInfoRequest::AttachmentFileInfoRequest(int requestId, long long attachmentId)
    : Request(NetworkMessageType::AttachmentFileInfoRequest, requestId), m_attachmentId(attachmentId) {}

ArgList AttachmentFileInfoRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  return args;
}

AttachmentFileInfoRequest AttachmentFileInfoRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentFileInfoRequest();
  }
  return AttachmentFileInfoRequest(requestId, attachmentId);
}

QString AttachmentFileInfoRequest::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentFileInfoRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  return helper.toString();
}
