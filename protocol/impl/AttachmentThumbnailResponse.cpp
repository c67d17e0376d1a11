#include "protocol/AttachmentThumbnailResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

AttachmentThumbnailResponse::AttachmentThumbnailResponse()
    : Response(NetworkMessageType::AttachmentThumbnailResponse) {}

AttachmentThumbnailResponse::AttachmentThumbnailResponse(int requestId, const ResponseError& error,
                                                         long long attachmentId, const QByteArray& thumbnailImageData)
    : Response(NetworkMessageType::AttachmentThumbnailResponse, requestId, error),
      m_attachmentId(attachmentId),
      m_thumbnailImageData(thumbnailImageData) {}

ArgList AttachmentThumbnailResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_attachmentId);
  args.appendByteArray(m_thumbnailImageData);
  return args;
}

AttachmentThumbnailResponse AttachmentThumbnailResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long attachmentId = reader.nextInt64();
  const QByteArray thumbnailImageData = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentThumbnailResponse();
  }
  return AttachmentThumbnailResponse(requestId, ResponseError::fromByteArray(errorBytes), attachmentId,
                                     thumbnailImageData);
}

QString AttachmentThumbnailResponse::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentThumbnailResponse"), Response::toString());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_thumbnailImageData.length()"), m_thumbnailImageData.length());
  return helper.toString();
}
