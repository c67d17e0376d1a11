#include "controller/impl/UserSessionInfoInteractionRoutine.h"

#include "model/Model.h"
#include "model_types/UserSessionInfoList.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UserSessionCreatedEvent.h"
#include "protocol/UserSessionDeletedEvent.h"
#include "protocol/UserSessionInfoUpdatedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "protocol/UserSessionInfosResponse.h"

namespace controller_impl {

UserSessionInfoInteractionRoutine::UserSessionInfoInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {
  // Queued: the request goes out after everything else that reacts to the login directly.
  connect(network(), &Network::loginStatusChanged, this, &UserSessionInfoInteractionRoutine::onLoginStatusChanged,
          Qt::QueuedConnection);
}

void UserSessionInfoInteractionRoutine::onLoginStatusChanged(bool isLoggedIn) {
  if (isLoggedIn)
    network()->sendToServer(UserSessionInfosRequest(Request::nextRequestId(), network()->myUserId()));
}

void UserSessionInfoInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::UserSessionCreatedEvent:
      process(static_cast<const UserSessionCreatedEvent&>(message));
      break;
    case NetworkMessageType::UserSessionDeletedEvent:
      process(static_cast<const UserSessionDeletedEvent&>(message));
      break;
    case NetworkMessageType::UserSessionInfoUpdatedEvent:
      process(static_cast<const UserSessionInfoUpdatedEvent&>(message));
      break;
    case NetworkMessageType::UserSessionInfosResponse:
      process(static_cast<const UserSessionInfosResponse&>(message));
      break;
    default:
      break;
  }
}

void UserSessionInfoInteractionRoutine::process(const UserSessionCreatedEvent& event) {
  UserSessionInfoList list = model()->userSessionInfoList();
  list.setUserSessionInfo(event.userSessionInfo());
  model()->setUserSessionInfoList(list);
}

void UserSessionInfoInteractionRoutine::process(const UserSessionDeletedEvent& event) {
  UserSessionInfoList list = model()->userSessionInfoList();
  list.removeAllByUserSessionIdHash(event.userSessionIdHash());
  model()->setUserSessionInfoList(list);
}

void UserSessionInfoInteractionRoutine::process(const UserSessionInfoUpdatedEvent& event) {
  UserSessionInfoList list = model()->userSessionInfoList();
  list.setUserSessionInfo(event.userSessionInfo());
  model()->setUserSessionInfoList(list);
}

void UserSessionInfoInteractionRoutine::process(const UserSessionInfosResponse& response) {
  if (response.userId() == network()->myUserId())
    model()->setUserSessionInfoList(response.userSessionInfos());
}

}  // namespace controller_impl

#include "controller/impl/moc_UserSessionInfoInteractionRoutine.cpp"
