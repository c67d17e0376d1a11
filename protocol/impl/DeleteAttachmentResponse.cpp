#include "protocol/DeleteAttachmentResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteAttachmentResponse::DeleteAttachmentResponse() : Response(NetworkMessageType::DeleteAttachmentResponse) {}

DeleteAttachmentResponse::DeleteAttachmentResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::DeleteAttachmentResponse, requestId, error) {}

ArgList DeleteAttachmentResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

DeleteAttachmentResponse DeleteAttachmentResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteAttachmentResponse();
  }
  return DeleteAttachmentResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString DeleteAttachmentResponse::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteAttachmentResponse"), Response::toString());
  return helper.toString();
}
