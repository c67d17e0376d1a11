#include "protocol/CreateTextMessageResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreateTextMessageResponse::CreateTextMessageResponse() : Response(NetworkMessageType::CreateTextMessageResponse) {}

CreateTextMessageResponse::CreateTextMessageResponse(int requestId, const ResponseError& error)
    : CreateTextMessageResponse(requestId, error, -1) {}

CreateTextMessageResponse::CreateTextMessageResponse(int requestId, const ResponseError& error,
                                                     long long createdTextMessageId)
    : Response(NetworkMessageType::CreateTextMessageResponse, requestId, error),
      m_createdTextMessageId(createdTextMessageId) {}

CreateTextMessageResponse::CreateTextMessageResponse(int requestId, long long createdTextMessageId)
    : CreateTextMessageResponse(requestId, ResponseError(), createdTextMessageId) {}

ArgList CreateTextMessageResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendInt64(m_createdTextMessageId);
  return args;
}

CreateTextMessageResponse CreateTextMessageResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  const long long createdTextMessageId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateTextMessageResponse();
  }
  return CreateTextMessageResponse(requestId, ResponseError::fromByteArray(errorBytes), createdTextMessageId);
}

QString CreateTextMessageResponse::toString() const {
  ToStringHelper helper(QStringLiteral("CreateTextMessageResponse"), Response::toString());
  helper.append(QStringLiteral("m_createdTextMessageId"), m_createdTextMessageId);
  return helper.toString();
}
