#pragma once
// All room memberships in memory in front of the membership table, loaded whole on first use, with
// a memo of who shares a room with whom.
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

#include "core/prime/FlatSet.h"
#include "storage/UserToRoomRelationDao.h"

class UserToRoomRelationBundle;

namespace storage_cache_impl {

class UserToRoomRelationCache : public UserToRoomRelationDao {
 public:
  // Told the user id of every written membership, after the write reached memory: what other
  // caches derived from that user's rooms is stale then.
  using MembershipChangedListener = std::function<void(qint64 userId)>;

  explicit UserToRoomRelationCache(UserToRoomRelationDao* userToRoomRelationDao);
  ~UserToRoomRelationCache() override;
  UserToRoomRelationCache(const UserToRoomRelationCache&) = delete;
  UserToRoomRelationCache& operator=(const UserToRoomRelationCache&) = delete;

  void setMembershipChangedListener(const MembershipChangedListener& listener);

  void insertOrReplaceUserToRoomRelation(const UserToRoomRelation& relation) override;
  // Tells the listener each user in the batch's order, once the whole batch reached memory; a
  // refused row leaves memory to be read again and tells them all too, before the throw.
  void insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  void deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  // Tells the listener as the batch of inserts does: each user in the batch's order once the whole
  // batch left memory, or, after a refused row, once memory is to be read again.
  void deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) override;
  UserToRoomRelationSet selectUserToRoomRelationsByUserId(qint64 userId) override;
  UserToRoomRelationSet selectUserToRoomRelationsByRoomId(qint64 roomId) override;
  UserToRoomRelationSet selectUserToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) override;
  UserToRoomRelationSet selectAllUserToRoomRelations() override;
  UserToRoomRelation findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) override;
  // Unlike the table, which answers the user alone, a user without rooms gets the empty set.
  FlatSet<qint64> userIdsByMutualRooms(qint64 userId) override;

  void clear();
  QString toString() const;

 private:
  UserToRoomRelationBundle* bundle();
  void afterMembershipChanged(qint64 userId);
  void afterMembershipsChanged(const QList<UserToRoomRelation>& relations);
  // A batch the table refused part of: some rows may have been written before the refused one.
  void forgetAfterRefusedBatch(const QList<UserToRoomRelation>& relations);

  UserToRoomRelationDao* m_userToRoomRelationDao;
  std::unique_ptr<UserToRoomRelationBundle> m_bundlePtr;
  QHash<qint64, FlatSet<qint64>> m_userIdToMutualRoomsUserIds;
  MembershipChangedListener m_membershipChangedListener;
};

}  // namespace storage_cache_impl
