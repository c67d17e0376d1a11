/*
 * Loads rooms and members once, then answers from two maps that mirror each other. For each
 * membership call usersSharingARoomWith() first and leave() second, since leave() takes the room
 * out of the answer.
 */
#include "engine/impl/LeavingMemberships.h"

#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/UserToRoomRelationDao.h"

namespace engine_impl {

LeavingMemberships::LeavingMemberships(UserToRoomRelationDao* dao, const QList<UserToRoomRelation>& leaving) {
  for (const UserToRoomRelation& relation : leaving) {
    // A user leaving several rooms appears several times; the first pass already loaded all of
    // that user's rooms.
    if (m_roomIdsByUserId.contains(relation.userId()))
      continue;
    const FlatSet<qint64> roomIds = dao->selectUserToRoomRelationsByUserId(relation.userId()).roomIds();
    m_roomIdsByUserId.insert(relation.userId(), roomIds);
    for (const qint64 roomId : roomIds) {
      if (!m_userIdsByRoomId.contains(roomId))
        m_userIdsByRoomId.insert(roomId, dao->selectUserToRoomRelationsByRoomId(roomId).userIds());
    }
  }
}

FlatSet<qint64> LeavingMemberships::usersSharingARoomWith(qint64 userId) const {
  const FlatSet<qint64> roomIds = m_roomIdsByUserId.value(userId);
  // A user in one room: that room's members, shared rather than copied.
  if (roomIds.size() == 1)
    return m_userIdsByRoomId.value(roomIds.first());
  // Users met in several rooms are merged by the set: rooms {1, 2} and {1, 3} give {1, 2, 3}.
  QList<qint64> userIds;
  for (const qint64 roomId : roomIds)
    userIds.append(m_userIdsByRoomId.value(roomId).list());
  return FlatSet<qint64>(userIds);
}

// Both maps must change together. With users 1 and 2 in room 10, leave(1, 10) makes the next
// answer for user 2 just {2}.
void LeavingMemberships::leave(qint64 userId, qint64 roomId) {
  m_roomIdsByUserId[userId].remove(roomId);
  m_userIdsByRoomId[roomId].remove(userId);
}

}  // namespace engine_impl
