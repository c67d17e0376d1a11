#pragma once
// A batch of memberships about to be deleted, with the rooms of its users and the members of
// those rooms as they were before the batch: who shares a room with each leaving user just before
// that user's membership goes, as if the batch were deleted one by one, without the storage being
// asked again for every membership.
#include <QHash>
#include <QList>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class UserToRoomRelation;
class UserToRoomRelationDao;

namespace engine_impl {

class LeavingMemberships {
 public:
  LeavingMemberships(UserToRoomRelationDao* dao, const QList<UserToRoomRelation>& leaving);

  // Every member of the rooms the user is still in, the user included.
  FlatSet<qint64> usersSharingARoomWith(qint64 userId) const;
  void leave(qint64 userId, qint64 roomId);

 private:
  QHash<qint64, FlatSet<qint64>> m_roomIdsByUserId;
  QHash<qint64, FlatSet<qint64>> m_userIdsByRoomId;
};

}  // namespace engine_impl
