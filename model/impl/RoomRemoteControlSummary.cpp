/*
 * Stores, for each allower, the set of users who may control remotely, and announces real changes
 * alone. An allower with no users has no entry, so an empty map means that nobody allows control.
 */
#include "model/RoomRemoteControlSummary.h"

#include "model/ModelEvents.h"

RoomRemoteControlSummary::RoomRemoteControlSummary(qint64 roomId, QObject* parent)
    : QObject(parent), m_roomId(roomId) {}

void RoomRemoteControlSummary::setRemoteControlEnabled(qint64 allowerUserId, const FlatSet<qint64>& userIds) {
  // An empty set withdraws the allower's entry. remove() returns 0 when there was none, and then
  // nothing is emitted.
  if (userIds.isEmpty()) {
    if (m_userIdsByAllowerUserId.remove(allowerUserId) == 0)
      return;
  } else {
    const auto it = m_userIdsByAllowerUserId.constFind(allowerUserId);
    if (it != m_userIdsByAllowerUserId.cend() && it.value() == userIds)
      return;
    m_userIdsByAllowerUserId.insert(allowerUserId, userIds);
  }
  emit modelEvent(RoomRemoteControlSummaryChangedModelEvent(m_roomId));
}

FlatSet<qint64> RoomRemoteControlSummary::usersInControl(qint64 allowerUserId) const {
  // An unknown allower yields an empty set, the same answer as one who has withdrawn.
  return m_userIdsByAllowerUserId.value(allowerUserId);
}

bool RoomRemoteControlSummary::isRemoteControlEnabled(qint64 allowerUserId, qint64 userId) const {
  return m_userIdsByAllowerUserId.value(allowerUserId).contains(userId);
}

void RoomRemoteControlSummary::clearSummary() {
  if (m_userIdsByAllowerUserId.isEmpty())
    return;
  m_userIdsByAllowerUserId.clear();
  emit modelEvent(RoomRemoteControlSummaryChangedModelEvent(m_roomId));
}

#include "model/moc_RoomRemoteControlSummary.cpp"
