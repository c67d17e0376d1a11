/*
 * Carries the new state of a changed text message. The whole message is sent as the serializer's
 * record in element 0, not just the changed fields, and fromArgs() rebuilds it from there. If that
 * fails, the arguments are logged and the null event is returned.
 */
#include "protocol/TextMessageUpdatedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/TextMessageSerializer.h"

#include <QDebug>

using protocol_impl::TextMessageSerializer;

TextMessageUpdatedEvent::TextMessageUpdatedEvent()
    : NetworkMessage(NetworkMessageType::TextMessageUpdatedEvent, true) {}

TextMessageUpdatedEvent::TextMessageUpdatedEvent(const TextMessage& textMessage)
    : NetworkMessage(NetworkMessageType::TextMessageUpdatedEvent, false), m_textMessage(textMessage) {}

ArgList TextMessageUpdatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(TextMessageSerializer::toByteArray(m_textMessage));
  // Element 1 is an empty byte array that fromArgs() does not read.
  args.appendByteArray(QByteArray());
  return args;
}

TextMessageUpdatedEvent TextMessageUpdatedEvent::fromArgs(const ArgList& args) {
  QByteArray record;
  TextMessage textMessage;
  // The record is decoded only if element 0 could be fetched as a byte array; otherwise the second
  // call is skipped.
  if (!args.getByteArray(0, &record) || !TextMessageSerializer::fromByteArray(record, &textMessage)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageUpdatedEvent();
  }
  return TextMessageUpdatedEvent(textMessage);
}

QString TextMessageUpdatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageUpdatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_textMessage.toString()"), m_textMessage.toString());
  return helper.toString();
}
