#pragma once
// Relays typing both ways: the server's broadcasts into the runtime room's remote typing states,
// and each local typing change of the model out as one broadcast.
#include "controller/impl/InteractionRoutine.h"

class LocalTypingStateModelEvent;
class TypingStateBroadcast;

namespace controller_impl {

class TypingStateInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  TypingStateInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;
  void onModelEvent(const ModelEvent& event) override;

 private:
  void handle(const TypingStateBroadcast& broadcast);
  void handle(const LocalTypingStateModelEvent& event);
};

}  // namespace controller_impl
