#include "controller/impl/TextMessageInteractionRoutine.h"

#include <utility>

#include "core/prime/DataLayerException.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/TextMessage.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageUpdatedEvent.h"

namespace controller_impl {

TextMessageInteractionRoutine::TextMessageInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {}

void TextMessageInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  // What comes after a new message may build on it: an edit, an attachment, the answer to the
  // request that made it. The controller makes this routine first, so it hears each message
  // before the routines and views that may read the new one.
  if (message.type() != NetworkMessageType::TextMessageCreatedEvent) createWaitingTextMessagesBefore();
  switch (message.type().value()) {
    case NetworkMessageType::TextMessageCreatedEvent:
      process(static_cast<const TextMessageCreatedEvent&>(message));
      break;
    case NetworkMessageType::TextMessageUpdatedEvent:
      process(static_cast<const TextMessageUpdatedEvent&>(message));
      break;
    case NetworkMessageType::TextMessageDeletedEvent:
      process(static_cast<const TextMessageDeletedEvent&>(message));
      break;
    default:
      break;
  }
}

void TextMessageInteractionRoutine::process(const TextMessageCreatedEvent& event) {
  // The call posted now comes after the rest of the messages delivered in this turn.
  if (m_waitingTextMessages.isEmpty())
    QMetaObject::invokeMethod(this, &TextMessageInteractionRoutine::createWaitingTextMessages, Qt::QueuedConnection);
  m_waitingTextMessages.append(event.textMessage());
}

void TextMessageInteractionRoutine::createWaitingTextMessagesBefore() {
  try {
    createWaitingTextMessages();
  } catch (const DataLayerException& exception) {
    // The failure is the waiting messages', not this one's: it must not keep this message from
    // the receivers after this routine. It leaves on a turn of its own, where the application
    // object reports it as it does every failure of the local database.
    QMetaObject::invokeMethod(this, [exception] { throw exception; }, Qt::QueuedConnection);
  }
}

void TextMessageInteractionRoutine::createWaitingTextMessages() {
  if (m_waitingTextMessages.isEmpty())
    return;
  const QList<TextMessage> textMessages = std::exchange(m_waitingTextMessages, {});
  engine()->textMessageEngine()->createTextMessages(textMessages);
}

void TextMessageInteractionRoutine::process(const TextMessageUpdatedEvent& event) {
  const TextMessage textMessage = event.textMessage();
  engine()->textMessageEngine()->updateTextMessage(textMessage);
}

void TextMessageInteractionRoutine::process(const TextMessageDeletedEvent& event) {
  engine()->textMessageEngine()->deleteTextMessageByTextMessageId(event.textMessageId());
}

}  // namespace controller_impl

#include "controller/impl/moc_TextMessageInteractionRoutine.cpp"
