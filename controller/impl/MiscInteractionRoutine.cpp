/*
 * Picks the user picture changes out of the incoming network messages and passes the picture each
 * one carries to the engine; messages of other types are ignored.
 */
#include "controller/impl/MiscInteractionRoutine.h"

#include "engine/Engine.h"
#include "engine/UserPictureEngine.h"
#include "model_types/UserPicture.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UserPictureChangedEvent.h"

namespace controller_impl {

MiscInteractionRoutine::MiscInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {}

// The cast is not checked at run time, so the type comparison has to come first.
void MiscInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::UserPictureChangedEvent)
    process(static_cast<const UserPictureChangedEvent&>(message));
}

void MiscInteractionRoutine::process(const UserPictureChangedEvent& event) {
  engine()->userPictureEngine()->createOrUpdateUserPicture(event.userPicture());
}

}  // namespace controller_impl

#include "controller/impl/moc_MiscInteractionRoutine.cpp"
