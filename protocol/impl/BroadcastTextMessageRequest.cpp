#include "protocol/BroadcastTextMessageRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

BroadcastTextMessageRequest::BroadcastTextMessageRequest() : Request(NetworkMessageType::BroadcastTextMessageRequest) {}

BroadcastTextMessageRequest::BroadcastTextMessageRequest(int requestId,
                                                         const TextMessageBroadcastRecipients& recipients,
                                                         const TextMessageType& textMessageType,
                                                         const TextMarkupType& textMarkupType, const QString& text,
                                                         const QByteArray& properties)
    : Request(NetworkMessageType::BroadcastTextMessageRequest, requestId),
      m_recipients(recipients),
      m_textMessageType(textMessageType),
      m_textMarkupType(textMarkupType),
      m_text(text),
      m_properties(properties) {}

ArgList BroadcastTextMessageRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(m_recipients.toByteArray());
  args.appendInt16(m_textMessageType.value());
  args.appendInt8(m_textMarkupType.value());
  args.appendString(m_text);
  args.appendByteArray(m_properties);
  return args;
}

BroadcastTextMessageRequest BroadcastTextMessageRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray recipientsValue = reader.nextByteArray();
  const short textMessageTypeValue = reader.nextInt16();
  const signed char textMarkupTypeValue = reader.nextInt8();
  const QString text = reader.nextString();
  const QByteArray properties = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return BroadcastTextMessageRequest();
  }
  return BroadcastTextMessageRequest(requestId, TextMessageBroadcastRecipients::fromByteArray(recipientsValue),
                                     TextMessageType::fromInt(textMessageTypeValue),
                                     TextMarkupType::fromInt(textMarkupTypeValue), text, properties);
}

QString BroadcastTextMessageRequest::toString() const {
  ToStringHelper helper(QStringLiteral("BroadcastTextMessageRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_recipients.toString()"), m_recipients.toString());
  helper.append(QStringLiteral("m_textMessageType.name()"), m_textMessageType.name());
  helper.append(QStringLiteral("m_textMarkupType.name()"), m_textMarkupType.name());
  helper.append(QStringLiteral("m_text"), m_text);
  helper.append(QStringLiteral("m_properties.length()"), m_properties.length());
  return helper.toString();
}
