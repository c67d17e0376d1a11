#include "protocol/SetTextMessageTypeRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessageTypeRequest::SetTextMessageTypeRequest() : Request(NetworkMessageType::SetTextMessageTypeRequest) {}

SetTextMessageTypeRequest::SetTextMessageTypeRequest(int requestId, long long textMessageId,
                                                     TextMessageType textMessageType)
    : Request(NetworkMessageType::SetTextMessageTypeRequest, requestId),
      m_textMessageId(textMessageId),
      m_textMessageType(textMessageType) {}

ArgList SetTextMessageTypeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  args.appendInt16(static_cast<short>(m_textMessageType.value()));
  return args;
}

SetTextMessageTypeRequest SetTextMessageTypeRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const short textMessageType = reader.nextInt16();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetTextMessageTypeRequest();
  }
  return SetTextMessageTypeRequest(requestId, textMessageId, TextMessageType::fromInt(textMessageType));
}

QString SetTextMessageTypeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessageTypeRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_textMessageType.name()"), m_textMessageType.name());
  return helper.toString();
}
