#include "protocol/KeyFrameForScreenSharingRequiredResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

KeyFrameForScreenSharingRequiredResponse::KeyFrameForScreenSharingRequiredResponse()
    : Response(NetworkMessageType::KeyFrameForScreenSharingRequiredResponse) {}

KeyFrameForScreenSharingRequiredResponse::KeyFrameForScreenSharingRequiredResponse(int requestId,
                                                                                   const ResponseError& error)
    : Response(NetworkMessageType::KeyFrameForScreenSharingRequiredResponse, requestId, error) {}

ArgList KeyFrameForScreenSharingRequiredResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

KeyFrameForScreenSharingRequiredResponse KeyFrameForScreenSharingRequiredResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return KeyFrameForScreenSharingRequiredResponse();
  }
  return KeyFrameForScreenSharingRequiredResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString KeyFrameForScreenSharingRequiredResponse::toString() const {
  ToStringHelper helper(QStringLiteral("KeyFrameForScreenSharingRequiredResponse"), Response::toString());
  return helper.toString();
}
