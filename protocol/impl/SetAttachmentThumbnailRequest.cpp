#include "protocol/SetAttachmentThumbnailRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAttachmentThumbnailRequest::SetAttachmentThumbnailRequest()
    : Request(NetworkMessageType::SetAttachmentThumbnailRequest) {}

SetAttachmentThumbnailRequest::SetAttachmentThumbnailRequest(int requestId, long long attachmentId,
                                                             const QByteArray& thumbnailImageData)
    : Request(NetworkMessageType::SetAttachmentThumbnailRequest, requestId),
      m_attachmentId(attachmentId),
      m_thumbnailImageData(thumbnailImageData) {}

ArgList SetAttachmentThumbnailRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_attachmentId);
  args.appendByteArray(m_thumbnailImageData);
  return args;
}

SetAttachmentThumbnailRequest SetAttachmentThumbnailRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long attachmentId = reader.nextInt64();
  const QByteArray thumbnailImageData = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAttachmentThumbnailRequest();
  }
  return SetAttachmentThumbnailRequest(requestId, attachmentId, thumbnailImageData);
}

QString SetAttachmentThumbnailRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetAttachmentThumbnailRequest"));
  helper.append(QStringLiteral("isNull()"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_thumbnailImageData.length()"), m_thumbnailImageData.length());
  return helper.toString();
}
