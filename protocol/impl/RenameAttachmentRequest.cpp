#include "protocol/RenameAttachmentRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

RenameAttachmentRequest::RenameAttachmentRequest() : Request(NetworkMessageType::RenameAttachmentRequest) {}

RenameAttachmentRequest::RenameAttachmentRequest(int requestId, long long attachmentId,
                                                 const QString& attachmentFileName)
    : Request(NetworkMessageType::RenameAttachmentRequest, requestId),
      m_attachmentId(attachmentId),
      m_attachmentFileName(attachmentFileName) {}

ArgList RenameAttachmentRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendString(m_attachmentFileName);
  return args;
}

RenameAttachmentRequest RenameAttachmentRequest::fromArgs(const ArgList& args) {
  int requestId = 0;
  long long attachmentId = 0;
  QString attachmentFileName;
  if (!args.getInt32(0, &requestId) || !args.getInt64(1, &attachmentId) || !args.getString(2, &attachmentFileName)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenameAttachmentRequest();
  }
  return RenameAttachmentRequest(requestId, attachmentId, attachmentFileName);
}

QString RenameAttachmentRequest::toString() const {
  ToStringHelper helper(QStringLiteral("RenameAttachmentRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_attachmentFileName"), m_attachmentFileName);
  return helper.toString();
}
