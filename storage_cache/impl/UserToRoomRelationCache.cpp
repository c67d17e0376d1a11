/*
 * Answers membership queries from a bundle of the whole table and takes each write through the
 * same order: table, bundle, mutual-rooms memo, listener. A single write the table refuses leaves
 * memory untouched, while a refused batch drops it all, as part of the batch may be stored.
 */
#include "storage_cache/impl/UserToRoomRelationCache.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationBundle.h"
#include "model_types/UserToRoomRelationSet.h"

namespace storage_cache_impl {

UserToRoomRelationCache::UserToRoomRelationCache(UserToRoomRelationDao* userToRoomRelationDao)
    : m_userToRoomRelationDao(userToRoomRelationDao) {}

UserToRoomRelationCache::~UserToRoomRelationCache() = default;

void UserToRoomRelationCache::setMembershipChangedListener(const MembershipChangedListener& listener) {
  m_membershipChangedListener = listener;
}

void UserToRoomRelationCache::insertOrReplaceUserToRoomRelation(const UserToRoomRelation& relation) {
  m_userToRoomRelationDao->insertOrReplaceUserToRoomRelation(relation);
  // If nothing was loaded yet, bundle() reads the table here with the new row already in it, and
  // the insert then meets that same relation.
  bundle()->insert(relation);
  afterMembershipChanged(relation.userId());
}

void UserToRoomRelationCache::insertOrReplaceUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  if (relations.isEmpty())
    return;
  try {
    m_userToRoomRelationDao->insertOrReplaceUserToRoomRelations(relations);
  } catch (...) {
    forgetAfterRefusedBatch(relations);
    throw;
  }
  // The whole batch enters the bundle before the first listener call, so a listener that queries
  // this cache never sees half of it.
  bundle()->insertAll(relations);
  afterMembershipsChanged(relations);
}

void UserToRoomRelationCache::deleteUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  m_userToRoomRelationDao->deleteUserToRoomRelationByUserIdAndRoomId(userId, roomId);
  bundle()->removeByUserIdAndRoomId(userId, roomId);
  afterMembershipChanged(userId);
}

void UserToRoomRelationCache::deleteUserToRoomRelations(const QList<UserToRoomRelation>& relations) {
  if (relations.isEmpty())
    return;
  try {
    m_userToRoomRelationDao->deleteUserToRoomRelations(relations);
  } catch (...) {
    forgetAfterRefusedBatch(relations);
    throw;
  }
  bundle()->removeAll(relations);
  afterMembershipsChanged(relations);
}

UserToRoomRelationSet UserToRoomRelationCache::selectUserToRoomRelationsByUserId(qint64 userId) {
  return bundle()->selectByUserId(userId);
}

UserToRoomRelationSet UserToRoomRelationCache::selectUserToRoomRelationsByRoomId(qint64 roomId) {
  return bundle()->selectByRoomId(roomId);
}

UserToRoomRelationSet UserToRoomRelationCache::selectUserToRoomRelationsByRoomIds(const FlatSet<qint64>& roomIds) {
  return bundle()->selectByRoomIds(roomIds);
}

UserToRoomRelationSet UserToRoomRelationCache::selectAllUserToRoomRelations() {
  return bundle()->all();
}

UserToRoomRelation UserToRoomRelationCache::findUserToRoomRelationByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  return bundle()->findByUserIdAndRoomId(userId, roomId);
}

// Goes from the user to their rooms and from those to all their members. With user 1 in rooms 10
// and 11, user 2 in 10 and user 3 in 11, the result for 1 is {1, 2, 3}: the user is included.
FlatSet<qint64> UserToRoomRelationCache::userIdsByMutualRooms(qint64 userId) {
  const auto memo = m_userIdToMutualRoomsUserIds.constFind(userId);
  if (memo != m_userIdToMutualRoomsUserIds.cend())
    return memo.value();
  UserToRoomRelationBundle* relations = bundle();
  const FlatSet<qint64> roomIds = relations->selectByUserId(userId).roomIds();
  const FlatSet<qint64> userIds = relations->selectByRoomIds(roomIds).userIds();
  m_userIdToMutualRoomsUserIds.insert(userId, userIds);
  return userIds;
}

void UserToRoomRelationCache::clear() {
  m_bundlePtr.reset();
  m_userIdToMutualRoomsUserIds.clear();
}

QString UserToRoomRelationCache::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  // Tested directly rather than through bundle(), so that printing the cache does not load the
  // table.
  if (m_bundlePtr)
    helper.append("m_bundlePtr->toString()", m_bundlePtr->toString());
  return helper.toString();
}

UserToRoomRelationBundle* UserToRoomRelationCache::bundle() {
  if (!m_bundlePtr) {
    // Kept only once the whole table has been read: a failed read leaves the cache unloaded.
    const UserToRoomRelationSet all = m_userToRoomRelationDao->selectAllUserToRoomRelations();
    m_bundlePtr = std::make_unique<UserToRoomRelationBundle>(all);
  }
  return m_bundlePtr.get();
}

void UserToRoomRelationCache::afterMembershipChanged(qint64 userId) {
  // Emptied for everyone, not just this user: one who joins or leaves a room also changes the sets
  // of its other members. It comes before the listener, which may ask for a set again.
  m_userIdToMutualRoomsUserIds.clear();
  if (m_membershipChangedListener)
    m_membershipChangedListener(userId);
}

void UserToRoomRelationCache::afterMembershipsChanged(const QList<UserToRoomRelation>& relations) {
  // A user is told once per relation, not once per batch: relations of users 5, 5 and 7 make three
  // calls.
  for (const UserToRoomRelation& relation : relations)
    afterMembershipChanged(relation.userId());
}

void UserToRoomRelationCache::forgetAfterRefusedBatch(const QList<UserToRoomRelation>& relations) {
  // Memory is read again from the table, and whatever was derived from these users' rooms may be
  // stale.
  clear();
  // Told only after clear(), so a listener that queries this cache gets rows read anew from the
  // table.
  afterMembershipsChanged(relations);
}

}  // namespace storage_cache_impl
