#include "protocol/DeleteTextMessageRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

DeleteTextMessageRequest::DeleteTextMessageRequest() : Request(NetworkMessageType::DeleteTextMessageRequest) {}

DeleteTextMessageRequest::DeleteTextMessageRequest(int requestId, long long textMessageId)
    : Request(NetworkMessageType::DeleteTextMessageRequest, requestId), m_textMessageId(textMessageId) {}

ArgList DeleteTextMessageRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  return args;
}

DeleteTextMessageRequest DeleteTextMessageRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return DeleteTextMessageRequest();
  }
  return DeleteTextMessageRequest(requestId, textMessageId);
}

QString DeleteTextMessageRequest::toString() const {
  ToStringHelper helper(QStringLiteral("DeleteTextMessageRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  return helper.toString();
}
