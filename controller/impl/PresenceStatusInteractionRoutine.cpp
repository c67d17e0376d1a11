/*
 * Three triggers lead here to the same store. A login and the creation of runtime users each send
 * a request, while answers and change events both end in setPresenceStatuses on the user pool. No
 * request is remembered: an answer is known by its message type alone, so it needs no matching to
 * what was asked.
 */
#include "controller/impl/PresenceStatusInteractionRoutine.h"

#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/PresenceStatusesRequest.h"
#include "protocol/PresenceStatusesResponse.h"

namespace controller_impl {

PresenceStatusInteractionRoutine::PresenceStatusInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {
  connect(network(), &Network::networkStateChanged, this, &PresenceStatusInteractionRoutine::onNetworkStateChanged);
}

// Runs on each change of state and acts on the login alone, so every new login asks afresh.
void PresenceStatusInteractionRoutine::onNetworkStateChanged() {
  // An empty list asks for every user the server lets this user see.
  if (network()->networkState() == NetworkState::LoggedIn)
    network()->sendToServer(PresenceStatusesRequest(Request::nextRequestId(), FlatSet<qint64>()));
}

void PresenceStatusInteractionRoutine::onModelEvent(const ModelEvent& event) {
  // Users created while logged out are not asked for here; the empty list sent at the next login
  // covers them.
  if (event.type() != ModelEventType::CUserCreated || !network()->isLoggedIn())
    return;
  const auto& created = static_cast<const CUserCreatedModelEvent&>(event);
  // A batch of runtime users made at once is asked for in one request.
  network()->sendToServer(PresenceStatusesRequest(Request::nextRequestId(), created.m_userIds));
}

void PresenceStatusInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    // The unchecked cast below is valid only because the type was matched first.
    case NetworkMessageType::PresenceStatusesResponse:
      model()->userPool()->setPresenceStatuses(static_cast<const PresenceStatusesResponse&>(message).presenceStatuses());
      break;
    case NetworkMessageType::PresenceStatusChangedEvent:
      model()->userPool()->setPresenceStatuses(
          static_cast<const PresenceStatusChangedEvent&>(message).presenceStatuses());
      break;
    default:
      break;
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_PresenceStatusInteractionRoutine.cpp"
