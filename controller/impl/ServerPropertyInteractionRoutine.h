#pragma once
// Keeps the server's basic permissions (global, public rooms, private rooms) in the local data.
#include "controller/impl/InteractionRoutine.h"

namespace controller_impl {

class ServerPropertyInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  ServerPropertyInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

 private slots:
  void onNetworkStateChanged();
};

}  // namespace controller_impl
