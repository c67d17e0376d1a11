/*
 * Watches for one text message in the engine's events. Updates come in batches, so the message is
 * searched for by id in the batch, while a deletion event names a single message.
 */
#include "engine/entity_watchers/TextMessageWatcher.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"

TextMessageWatcher::TextMessageWatcher(qint64 textMessageId, Engine* engine, QObject* parent)
    : QObject(parent), m_textMessageId(textMessageId) {
  connect(engine, &Engine::engineEvent, this, &TextMessageWatcher::onEngineEvent);
}

void TextMessageWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::TextMessagesUpdated: {
      const auto& event = static_cast<const TextMessagesUpdatedEngineEvent&>(engineEvent);
      const TextMessage textMessage = event.textMessages().findByTextMessageId(m_textMessageId);
      // A null result means that the batch does not hold the watched message. For a watcher of
      // message 7, a batch of 5 and 6 emits nothing.
      if (!textMessage.isNull())
        emit textMessageUpdated(textMessage, event.oldTextMessages().findByTextMessageId(m_textMessageId));
      break;
    }
    case EngineEventType::TextMessageDeleted: {
      const auto& event = static_cast<const TextMessageDeletedEngineEvent&>(engineEvent);
      if (event.textMessage().textMessageId() == m_textMessageId)
        emit textMessageDeleted();
      break;
    }
    default:
      break;
  }
}

#include "engine/entity_watchers/moc_TextMessageWatcher.cpp"
