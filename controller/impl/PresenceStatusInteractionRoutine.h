#pragma once
// Keeps the presence of the runtime users current: all of them after login, each new one (or each
// batch of new ones, in one request) when it appears, and every change the server announces.
#include "controller/impl/InteractionRoutine.h"

namespace controller_impl {

class PresenceStatusInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  PresenceStatusInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;
  void onModelEvent(const ModelEvent& event) override;

 private slots:
  void onNetworkStateChanged();
};

}  // namespace controller_impl
