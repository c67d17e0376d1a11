#include "controller/impl/TypingStateInteractionRoutine.h"

#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/TypingStateBroadcast.h"

namespace controller_impl {

TypingStateInteractionRoutine::TypingStateInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {}

void TypingStateInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::TypingStateBroadcast)
    handle(static_cast<const TypingStateBroadcast&>(message));
}

void TypingStateInteractionRoutine::onModelEvent(const ModelEvent& event) {
  if (event.type() == ModelEventType::LocalTypingState)
    handle(static_cast<const LocalTypingStateModelEvent&>(event));
}

void TypingStateInteractionRoutine::handle(const TypingStateBroadcast& broadcast) {
  // The room comes from the network: during the first synchronisation, or for a room this user
  // is not a member of, there is no runtime room to tell.
  CRoom* room = model()->roomPool()->getOrCreateKnownCRoom(broadcast.roomId());
  if (!room) return;
  room->remoteTypingStates()->onIncomingTypingStateBroadcast(broadcast.userId(), broadcast.isTyping(),
                                                             broadcast.editingTextMessageId());
}

void TypingStateInteractionRoutine::handle(const LocalTypingStateModelEvent& event) {
  network()->sendToServer(
      TypingStateBroadcast(event.m_userId, event.m_roomId, event.m_isTyping, event.m_editingTextMessageId));
}

}  // namespace controller_impl

#include "controller/impl/moc_TypingStateInteractionRoutine.cpp"
