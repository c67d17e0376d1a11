#include "protocol/SetAttachmentThumbnailResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAttachmentThumbnailResponse::SetAttachmentThumbnailResponse()
    : Response(NetworkMessageType::SetAttachmentThumbnailResponse) {}

SetAttachmentThumbnailResponse::SetAttachmentThumbnailResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetAttachmentThumbnailResponse, requestId, error) {}

ArgList SetAttachmentThumbnailResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetAttachmentThumbnailResponse SetAttachmentThumbnailResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAttachmentThumbnailResponse();
  }
  return SetAttachmentThumbnailResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetAttachmentThumbnailResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetAttachmentThumbnailResponse"), Response::toString());
  return helper.toString();
}
