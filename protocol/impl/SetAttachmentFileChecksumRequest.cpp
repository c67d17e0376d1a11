#include "protocol/SetAttachmentFileChecksumRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAttachmentFileChecksumRequest::SetAttachmentFileChecksumRequest()
    : Request(NetworkMessageType::SetAttachmentFileChecksumRequest) {}

SetAttachmentFileChecksumRequest::SetAttachmentFileChecksumRequest(int requestId, long long attachmentId,
                                                                   const QByteArray& attachmentFileChecksum)
    : Request(NetworkMessageType::SetAttachmentFileChecksumRequest, requestId),
      m_attachmentId(attachmentId),
      m_attachmentFileChecksum(attachmentFileChecksum) {}

ArgList SetAttachmentFileChecksumRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendByteArray(m_attachmentFileChecksum);
  return args;
}

SetAttachmentFileChecksumRequest SetAttachmentFileChecksumRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long attachmentId = reader.nextInt64();
  const QByteArray attachmentFileChecksum = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAttachmentFileChecksumRequest();
  }
  return SetAttachmentFileChecksumRequest(requestId, attachmentId, attachmentFileChecksum);
}

QString SetAttachmentFileChecksumRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetAttachmentFileChecksumRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_attachmentFileChecksum"), QString::fromLatin1(m_attachmentFileChecksum.toHex()));
  return helper.toString();
}
