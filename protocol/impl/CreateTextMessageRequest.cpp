#include "protocol/CreateTextMessageRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

CreateTextMessageRequest::CreateTextMessageRequest() : Request(NetworkMessageType::CreateTextMessageRequest) {}

CreateTextMessageRequest::CreateTextMessageRequest(int requestId, long long roomId, long long parentTextMessageId,
                                                   const TextMessageType& textMessageType,
                                                   const TextMarkupType& textMarkupType, const QString& text,
                                                   const QByteArray& properties)
    : Request(NetworkMessageType::CreateTextMessageRequest, requestId),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_textMessageType(textMessageType),
      m_textMarkupType(textMarkupType),
      m_text(text),
      m_properties(properties) {}

ArgList CreateTextMessageRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendInt64(m_parentTextMessageId);
  args.appendInt16(m_textMessageType.value());
  args.appendInt8(m_textMarkupType.value());
  args.appendString(m_text);
  args.appendByteArray(m_properties);
  return args;
}

CreateTextMessageRequest CreateTextMessageRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const long long parentTextMessageId = reader.nextInt64();
  const short typeValue = reader.nextInt16();
  const signed char markupValue = reader.nextInt8();
  const QString text = reader.nextString();
  const QByteArray properties = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return CreateTextMessageRequest();
  }
  return CreateTextMessageRequest(requestId, roomId, parentTextMessageId, TextMessageType::fromInt(typeValue),
                                  TextMarkupType::fromInt(markupValue), text, properties);
}

QString CreateTextMessageRequest::toString() const {
  ToStringHelper helper(QStringLiteral("CreateTextMessageRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_parentTextMessageId"), m_parentTextMessageId);
  helper.append(QStringLiteral("m_textMessageType.name()"), m_textMessageType.name());
  helper.append(QStringLiteral("m_textMarkupType.name()"), m_textMarkupType.name());
  helper.append(QStringLiteral("m_text"), m_text);
  helper.append(QStringLiteral("m_properties.length()"), m_properties.length());
  return helper.toString();
}
