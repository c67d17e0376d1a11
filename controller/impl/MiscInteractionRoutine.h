#pragma once
// Stores user pictures that changed on the server.
#include "controller/impl/InteractionRoutine.h"

class UserPictureChangedEvent;

namespace controller_impl {

class MiscInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  MiscInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

 private:
  void process(const UserPictureChangedEvent& event);
};

}  // namespace controller_impl
