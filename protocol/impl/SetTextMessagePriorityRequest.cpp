#include "protocol/SetTextMessagePriorityRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessagePriorityRequest::SetTextMessagePriorityRequest()
    : Request(NetworkMessageType::SetTextMessagePriorityRequest) {}

SetTextMessagePriorityRequest::SetTextMessagePriorityRequest(int requestId, long long textMessageId,
                                                             TextMessagePriority textMessagePriority)
    : Request(NetworkMessageType::SetTextMessagePriorityRequest, requestId),
      m_textMessageId(textMessageId),
      m_textMessagePriority(textMessagePriority) {}

ArgList SetTextMessagePriorityRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  args.appendInt8(static_cast<signed char>(m_textMessagePriority.value()));
  return args;
}

SetTextMessagePriorityRequest SetTextMessagePriorityRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const signed char textMessagePriority = reader.nextInt8();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessagePriorityRequest();
  }
  return SetTextMessagePriorityRequest(requestId, textMessageId, TextMessagePriority::fromInt(textMessagePriority));
}

QString SetTextMessagePriorityRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessagePriorityRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_textMessagePriority.name()"), m_textMessagePriority.name());
  return helper.toString();
}
