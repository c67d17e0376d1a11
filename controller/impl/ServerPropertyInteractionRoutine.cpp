/*
 * Fetches three sets of basic permissions at login and afterwards follows the server's change
 * events. Each set has a response type and an event type, and both lead to the same setter of the
 * ServerPropertyEngine, so a first load and a later change are stored alike. Nothing is kept in
 * this class between messages.
 */
#include "controller/impl/ServerPropertyInteractionRoutine.h"

#include "engine/Engine.h"
#include "engine/ServerPropertyEngine.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/RoomPermissions.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/BasicGlobalPermissionsChangedEvent.h"
#include "protocol/BasicGlobalPermissionsRequest.h"
#include "protocol/BasicGlobalPermissionsResponse.h"
#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"
#include "protocol/BasicPrivateRoomPermissionsRequest.h"
#include "protocol/BasicPrivateRoomPermissionsResponse.h"
#include "protocol/BasicPublicRoomPermissionsChangedEvent.h"
#include "protocol/BasicPublicRoomPermissionsRequest.h"
#include "protocol/BasicPublicRoomPermissionsResponse.h"
#include "protocol/NetworkMessageType.h"

namespace controller_impl {

ServerPropertyInteractionRoutine::ServerPropertyInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {
  connect(network(), &Network::networkStateChanged, this, &ServerPropertyInteractionRoutine::onNetworkStateChanged);
}

void ServerPropertyInteractionRoutine::onNetworkStateChanged() {
  // Other states send nothing and clear nothing here, so the permissions stored last stay in place
  // while the connection is down.
  if (network()->networkState() != NetworkState::LoggedIn)
    return;
  // The answers are taken by their type, so the requests need no ids of their own.
  network()->sendToServer(BasicGlobalPermissionsRequest());
  // The three requests are independent: each answer has a type of its own, so they may arrive in
  // any order, and one that stays out does not hold up the others.
  network()->sendToServer(BasicPublicRoomPermissionsRequest());
  network()->sendToServer(BasicPrivateRoomPermissionsRequest());
}

void ServerPropertyInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  ServerPropertyEngine* properties = engine()->serverPropertyEngine();
  // The casts below are unchecked, so each case label must name the very class its cast uses; a
  // mismatched pair would compile and read the wrong object.
  switch (message.type().value()) {
    case NetworkMessageType::BasicGlobalPermissionsResponse:
      properties->setBasicGlobalPermissions(
          static_cast<const BasicGlobalPermissionsResponse&>(message).basicGlobalPermissions());
      break;
    // The event brings the new permissions with it, so no request follows a change.
    case NetworkMessageType::BasicGlobalPermissionsChangedEvent:
      properties->setBasicGlobalPermissions(
          static_cast<const BasicGlobalPermissionsChangedEvent&>(message).basicGlobalPermissions());
      break;
    case NetworkMessageType::BasicPublicRoomPermissionsResponse:
      properties->setBasicPublicRoomPermissions(
          static_cast<const BasicPublicRoomPermissionsResponse&>(message).basicPublicRoomPermissions());
      break;
    case NetworkMessageType::BasicPublicRoomPermissionsChangedEvent:
      properties->setBasicPublicRoomPermissions(
          static_cast<const BasicPublicRoomPermissionsChangedEvent&>(message).basicPublicRoomPermissions());
      break;
    // Private rooms have their own setter; an answer for public rooms leaves these values
    // untouched.
    case NetworkMessageType::BasicPrivateRoomPermissionsResponse:
      properties->setBasicPrivateRoomPermissions(
          static_cast<const BasicPrivateRoomPermissionsResponse&>(message).basicPrivateRoomPermissions());
      break;
    case NetworkMessageType::BasicPrivateRoomPermissionsChangedEvent:
      properties->setBasicPrivateRoomPermissions(
          static_cast<const BasicPrivateRoomPermissionsChangedEvent&>(message).basicPrivateRoomPermissions());
      break;
    // Messages of other types pass through here without effect.
    default:
      break;
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_ServerPropertyInteractionRoutine.cpp"
