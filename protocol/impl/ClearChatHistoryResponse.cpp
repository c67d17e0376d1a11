#include "protocol/ClearChatHistoryResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

ClearChatHistoryResponse::ClearChatHistoryResponse() : Response(NetworkMessageType::ClearChatHistoryResponse) {}

ClearChatHistoryResponse::ClearChatHistoryResponse(int requestId, const ResponseError& error)
    : Response(NetworkMessageType::ClearChatHistoryResponse, requestId, error) {}

ArgList ClearChatHistoryResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  return args;
}

ClearChatHistoryResponse ClearChatHistoryResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return ClearChatHistoryResponse();
  }
  return ClearChatHistoryResponse(requestId, ResponseError::fromByteArray(errorBytes));
}

QString ClearChatHistoryResponse::toString() const {
  ToStringHelper helper(QStringLiteral("ClearChatHistoryResponse"), Response::toString());
  return helper.toString();
}
