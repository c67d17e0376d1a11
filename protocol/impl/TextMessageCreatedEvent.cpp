/*
 * Packs one text message into an event's argument list and rebuilds it on arrival. The
 * serializer's record travels as element 0, the only element that fromArgs() reads. Arguments that
 * cannot be used are logged and give the null event, so the receiver has to test isNull().
 */
#include "protocol/TextMessageCreatedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "protocol/impl/TextMessageSerializer.h"

#include <QDebug>

using protocol_impl::TextMessageSerializer;

TextMessageCreatedEvent::TextMessageCreatedEvent()
    : NetworkMessage(NetworkMessageType::TextMessageCreatedEvent, true) {}

TextMessageCreatedEvent::TextMessageCreatedEvent(const TextMessage& textMessage)
    : NetworkMessage(NetworkMessageType::TextMessageCreatedEvent, false), m_textMessage(textMessage) {}

ArgList TextMessageCreatedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(TextMessageSerializer::toByteArray(m_textMessage));
  // Element 1 is written empty and keeps the list at two elements.
  args.appendByteArray(QByteArray());
  return args;
}

TextMessageCreatedEvent TextMessageCreatedEvent::fromArgs(const ArgList& args) {
  QByteArray record;
  TextMessage textMessage;
  // An empty record decodes without error to the null message, so the isNull() test is what turns
  // it away here.
  if (!args.getByteArray(0, &record) || !TextMessageSerializer::fromByteArray(record, &textMessage) ||
      textMessage.isNull()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessageCreatedEvent();
  }
  return TextMessageCreatedEvent(textMessage);
}

QString TextMessageCreatedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessageCreatedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_textMessage.toString()"), m_textMessage.toString());
  return helper.toString();
}
