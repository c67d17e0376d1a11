/*
 * Reports the outcome of an attachment state change as a ResponseError beside the request id. The
 * error is serialized into its own byte array, so this list keeps two arguments whatever the error
 * contains.
 */
#include "protocol/UpdateAttachmentStateResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

UpdateAttachmentStateResponse::UpdateAttachmentStateResponse()
    : Response(NetworkMessageType::UpdateAttachmentStateResponse) {}

UpdateAttachmentStateResponse::UpdateAttachmentStateResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::UpdateAttachmentStateResponse, requestId, error) {}

ArgList UpdateAttachmentStateResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  // Written on success too, because fromArgs requires this argument.
  args.appendByteArray(error().toByteArray());
  return args;
}

UpdateAttachmentStateResponse UpdateAttachmentStateResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UpdateAttachmentStateResponse();
  }
  // fromByteArray gives no separate failure signal that is tested here, so only a failed argument
  // read leads to the default-constructed response above.
  return UpdateAttachmentStateResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString UpdateAttachmentStateResponse::toString() const {
  ToStringHelper helper(QStringLiteral("UpdateAttachmentStateResponse"), Response::toString());
  return helper.toString();
}
