#include "controller/impl/TextMessageInteractionRoutine.h"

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
  engine()->textMessageEngine()->createTextMessage(event.textMessage());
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
