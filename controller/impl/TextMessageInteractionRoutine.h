#pragma once
// Applies the server's text message events to the text message engine: the only way a message,
// the user's own included, enters the local data between cycles.
#include "controller/impl/InteractionRoutine.h"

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
  void process(const TextMessageUpdatedEvent& event);
  void process(const TextMessageDeletedEvent& event);
};

}  // namespace controller_impl
