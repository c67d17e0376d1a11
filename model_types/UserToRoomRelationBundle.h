#pragma once
// Every room membership of the local data, with a per-user and a per-room index so that the
// memberships of one user or of one room are found without walking all of them. Each membership
// is held three times (all, per user, per room); every change is applied to both indexes at once,
// and to the set of all of them once it is asked for after a removal: a synchronisation deleting
// a company's thousands of colleagues and rooms would otherwise move that set's tail along once a
// membership. The membership cache of the local storage keeps one in front of the membership table.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/UserToRoomRelationSet.h"

class UserToRoomRelationBundle {
 public:
  UserToRoomRelationBundle() = default;
  explicit UserToRoomRelationBundle(const UserToRoomRelationSet& all);

  // A membership with the same user and room is replaced in all three places.
  void insert(const UserToRoomRelation& relation);
  // As insert of each in turn, with one merge into each set touched rather than one insert per
  // membership: a room that thousands join at once is not moved along once per member.
  void insertAll(const QList<UserToRoomRelation>& relations);
  // Nothing happens (and no index entry appears) when the membership is not held.
  void removeByUserIdAndRoomId(qint64 userId, qint64 roomId);
  // As removeByUserIdAndRoomId of each relation's pair in turn, with one pass over each set
  // touched: a room that thousands leave at once is not moved along once per member.
  void removeAll(const QList<UserToRoomRelation>& relations);
  void clear();

  // The empty set when the user or room has no memberships.
  UserToRoomRelationSet selectByUserId(qint64 userId) const;
  UserToRoomRelationSet selectByRoomId(qint64 roomId) const;
  // The memberships of all these rooms, ordered by (user id, room id).
  UserToRoomRelationSet selectByRoomIds(const FlatSet<qint64>& roomIds) const;

  // Read again from the per-user index when memberships were removed since it was last asked for.
  const UserToRoomRelationSet& all() const;
  // The null membership when the user is not a member of the room.
  UserToRoomRelation findByUserIdAndRoomId(qint64 userId, qint64 roomId) const;

  // Debugging aid: rebuilds both indexes from all() and compares them with the held ones; logs
  // and returns false on a difference. Changes nothing.
  bool assertConsistency() const;

  QString toString() const;

 private:
  using Index = QHash<qint64, UserToRoomRelationSet>;

  static void insertInto(Index* index, qint64 key, const UserToRoomRelation& relation);
  static void removeFrom(Index* index, qint64 key, qint64 userId, qint64 roomId);
  static void removeAllFrom(Index* index, const QHash<qint64, QList<UserToRoomRelation>>& relationsByKey);

  mutable UserToRoomRelationSet m_all;
  // Memberships were removed since m_all was last made: it waits for the next all().
  mutable bool m_isAllStale = false;
  Index m_userIdToRelations;
  Index m_roomIdToRelations;
};
