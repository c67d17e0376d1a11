#pragma once
// Keeps the model's list of this user's sessions current.
#include "controller/impl/InteractionRoutine.h"

class UserSessionCreatedEvent;
class UserSessionDeletedEvent;
class UserSessionInfoUpdatedEvent;
class UserSessionInfosResponse;

namespace controller_impl {

class UserSessionInfoInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  UserSessionInfoInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;

 private slots:
  void onLoginStatusChanged(bool isLoggedIn);

 private:
  void process(const UserSessionCreatedEvent& event);
  void process(const UserSessionDeletedEvent& event);
  void process(const UserSessionInfoUpdatedEvent& event);
  void process(const UserSessionInfosResponse& response);
};

}  // namespace controller_impl
