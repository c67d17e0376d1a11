#include "protocol/SetTextMessagesReadTimestampsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessagesReadTimestampsResponse::SetTextMessagesReadTimestampsResponse()
    : Response(NetworkMessageType::SetTextMessagesReadTimestampsResponse) {}

SetTextMessagesReadTimestampsResponse::SetTextMessagesReadTimestampsResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::SetTextMessagesReadTimestampsResponse, requestId, error) {}

ArgList SetTextMessagesReadTimestampsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

SetTextMessagesReadTimestampsResponse SetTextMessagesReadTimestampsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessagesReadTimestampsResponse();
  }
  return SetTextMessagesReadTimestampsResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString SetTextMessagesReadTimestampsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessagesReadTimestampsResponse"), Response::toString());
  return helper.toString();
}
