#include "protocol/RenameAttachmentResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

RenameAttachmentResponse::RenameAttachmentResponse() : Response(NetworkMessageType::RenameAttachmentResponse) {}

RenameAttachmentResponse::RenameAttachmentResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::RenameAttachmentResponse, requestId, error) {}

ArgList RenameAttachmentResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

RenameAttachmentResponse RenameAttachmentResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return RenameAttachmentResponse();
  }
  return RenameAttachmentResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString RenameAttachmentResponse::toString() const {
  ToStringHelper helper(QStringLiteral("RenameAttachmentResponse"), Response::toString());
  return helper.toString();
}
