#include "protocol/SetTextMessageUserReactionResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessageUserReactionResponse::SetTextMessageUserReactionResponse()
    : Response(NetworkMessageType::SetTextMessageUserReactionResponse) {}

SetTextMessageUserReactionResponse::SetTextMessageUserReactionResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetTextMessageUserReactionResponse, requestId, error) {}

ArgList SetTextMessageUserReactionResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetTextMessageUserReactionResponse SetTextMessageUserReactionResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessageUserReactionResponse();
  }
  return SetTextMessageUserReactionResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetTextMessageUserReactionResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessageUserReactionResponse"), Response::toString());
  return helper.toString();
}
