#include "protocol/SetAttachmentFileChecksumResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetAttachmentFileChecksumResponse::SetAttachmentFileChecksumResponse()
    : Response(NetworkMessageType::SetAttachmentFileChecksumResponse) {}

SetAttachmentFileChecksumResponse::SetAttachmentFileChecksumResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetAttachmentFileChecksumResponse, requestId, error) {}

ArgList SetAttachmentFileChecksumResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetAttachmentFileChecksumResponse SetAttachmentFileChecksumResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetAttachmentFileChecksumResponse();
  }
  return SetAttachmentFileChecksumResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetAttachmentFileChecksumResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetAttachmentFileChecksumResponse"), Response::toString());
  return helper.toString();
}
