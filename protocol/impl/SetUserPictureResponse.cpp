#include "protocol/SetUserPictureResponse.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

SetUserPictureResponse::SetUserPictureResponse() : Response(NetworkMessageType::SetUserPictureResponse) {}

SetUserPictureResponse::SetUserPictureResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetUserPictureResponse, requestId, error) {}

ArgList SetUserPictureResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetUserPictureResponse SetUserPictureResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetUserPictureResponse();
  }
  return SetUserPictureResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetUserPictureResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetUserPictureResponse"), Response::toString());
  return helper.toString();
}
