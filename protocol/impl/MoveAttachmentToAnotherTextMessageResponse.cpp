#include "protocol/MoveAttachmentToAnotherTextMessageResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

MoveAttachmentToAnotherTextMessageResponse::MoveAttachmentToAnotherTextMessageResponse()
    : Response(NetworkMessageType::MoveAttachmentToAnotherTextMessageResponse) {}

MoveAttachmentToAnotherTextMessageResponse::MoveAttachmentToAnotherTextMessageResponse(int requestId,
                                                                                       const ResponseError& error)
    : Response(NetworkMessageType::MoveAttachmentToAnotherTextMessageResponse, requestId, error) {}

ArgList MoveAttachmentToAnotherTextMessageResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

MoveAttachmentToAnotherTextMessageResponse MoveAttachmentToAnotherTextMessageResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return MoveAttachmentToAnotherTextMessageResponse();
  }
  return MoveAttachmentToAnotherTextMessageResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString MoveAttachmentToAnotherTextMessageResponse::toString() const {
  ToStringHelper helper(QStringLiteral("MoveAttachmentToAnotherTextMessageResponse"), Response::toString());
  return helper.toString();
}
