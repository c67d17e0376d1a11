#pragma once
// Applies the server's text message events to the text message engine: the only way a message,
// the user's own included, enters the local data between cycles.
//
// New messages that come one after another are stored and announced together, at the end of the
// run of messages the network delivers in one turn or before the next message of another kind,
// whichever comes first: a burst of thousands then costs every receiver of the engine's events
// one event per run, not one per message.
#include <QList>

#include "controller/impl/InteractionRoutine.h"
#include "model_types/TextMessage.h"

class TextMessageCreatedEvent;
class TextMessageDeletedEvent;
class TextMessageUpdatedEvent;

namespace controller_impl {

class TextMessageInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  TextMessageInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

 private:
  void process(const TextMessageCreatedEvent& event);
  // Stores and announces the new messages waiting.
  void createWaitingTextMessages();
  // The same before a message of another kind is handled, which a failure to store them leaves
  // to the receivers after this routine all the same.
  void createWaitingTextMessagesBefore();
  void process(const TextMessageUpdatedEvent& event);
  void process(const TextMessageDeletedEvent& event);

  QList<TextMessage> m_waitingTextMessages;
};

}  // namespace controller_impl
