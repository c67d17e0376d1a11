#include "model/impl/RoomsWithChangedMembers.h"

#include <utility>

#include "engine/EngineEvents.h"

namespace model_impl {

qint64 RoomsWithChangedMembers::roomOf(const EngineEvent& event) {
  if (event.type() == EngineEventType::UserToRoomRelationCreated)
    return static_cast<const UserToRoomRelationCreatedEngineEvent&>(event).roomId();
  if (event.type() == EngineEventType::UserToRoomRelationDeleted)
    return static_cast<const UserToRoomRelationDeletedEngineEvent&>(event).roomId();
  return -1;
}

RoomsWithChangedMembers::RoomsWithChangedMembers(QObject* context, std::function<void(qint64 roomId)> refresh)
    : m_context(context), m_refresh(std::move(refresh)) {}

void RoomsWithChangedMembers::add(qint64 roomId) {
  // Dropped with the context when it goes first.
  if (m_roomIds.isEmpty())
    QMetaObject::invokeMethod(m_context, [this] { handOver(); }, Qt::QueuedConnection);
  m_roomIds.insert(roomId);
}

void RoomsWithChangedMembers::handOver() {
  // Taken first: a refresh may reach a receiver that changes members again.
  const FlatSet<qint64> roomIds = std::exchange(m_roomIds, FlatSet<qint64>());
  for (const qint64 roomId : roomIds) m_refresh(roomId);
}

}  // namespace model_impl
