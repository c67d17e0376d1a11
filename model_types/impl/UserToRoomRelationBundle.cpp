/*
 * Indexes memberships by user and by room, so that lookups by either id need no scan of the whole
 * set. Inserts and removals update both indexes at once, while the full set m_all may lag: a
 * removal only sets m_isAllStale, and the next all() rebuilds the set from the per-user index.
 * Anything that needs the full set must therefore go through all() first, not straight to m_all.
 */
#include "model_types/UserToRoomRelationBundle.h"

#include <QDebug>

#include <algorithm>
#include <utility>

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

UserToRoomRelationBundle::UserToRoomRelationBundle(const UserToRoomRelationSet& all) : m_all(all) {
  // m_all is ordered by (user, room), so every index insert below is an append.
  for (const UserToRoomRelation& relation : m_all) {
    insertInto(&m_userIdToRelations, relation.userId(), relation);
    insertInto(&m_roomIdToRelations, relation.roomId(), relation);
  }
}

void UserToRoomRelationBundle::insert(const UserToRoomRelation& relation) {
  // A stale m_all is rebuilt from the per-user index, which receives this relation below, so
  // inserting here too would be wasted work.
  if (!m_isAllStale)
    m_all.insert(relation);
  insertInto(&m_userIdToRelations, relation.userId(), relation);
  insertInto(&m_roomIdToRelations, relation.roomId(), relation);
}

void UserToRoomRelationBundle::insertAll(const QList<UserToRoomRelation>& relations) {
  if (!m_isAllStale)
    m_all.insertAll(relations);
  // Grouping first lets each per-key set merge its share once. Relations (1, 7), (1, 8) and (2, 7)
  // mean two merges by user, of sizes 2 and 1, and two by room, likewise.
  QHash<qint64, QList<UserToRoomRelation>> byUserId;
  QHash<qint64, QList<UserToRoomRelation>> byRoomId;
  for (const UserToRoomRelation& relation : relations) {
    byUserId[relation.userId()].append(relation);
    byRoomId[relation.roomId()].append(relation);
  }
  for (auto it = byUserId.cbegin(); it != byUserId.cend(); ++it)
    m_userIdToRelations[it.key()].insertAll(it.value());
  for (auto it = byRoomId.cbegin(); it != byRoomId.cend(); ++it)
    m_roomIdToRelations[it.key()].insertAll(it.value());
}

void UserToRoomRelationBundle::removeByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  // The lookup must come before the removal, which would hide that the relation was there. An
  // absent pair leaves m_all valid and costs no rebuild.
  if (!findByUserIdAndRoomId(userId, roomId).isNull())
    m_isAllStale = true;
  removeFrom(&m_userIdToRelations, userId, userId, roomId);
  removeFrom(&m_roomIdToRelations, roomId, userId, roomId);
}

void UserToRoomRelationBundle::removeAll(const QList<UserToRoomRelation>& relations) {
  if (!relations.isEmpty())
    m_isAllStale = true;
  QHash<qint64, QList<UserToRoomRelation>> byUserId;
  QHash<qint64, QList<UserToRoomRelation>> byRoomId;
  for (const UserToRoomRelation& relation : relations) {
    byUserId[relation.userId()].append(relation);
    byRoomId[relation.roomId()].append(relation);
  }
  removeAllFrom(&m_userIdToRelations, byUserId);
  removeAllFrom(&m_roomIdToRelations, byRoomId);
}

void UserToRoomRelationBundle::clear() {
  m_all = UserToRoomRelationSet();
  m_isAllStale = false;
  m_userIdToRelations.clear();
  m_roomIdToRelations.clear();
}

// Although const, a call on stale data rewrites m_all and the flag. The returned reference is to
// m_all itself, so after a removal it shows the old contents until all() runs again.
const UserToRoomRelationSet& UserToRoomRelationBundle::all() const {
  if (!m_isAllStale)
    return m_all;
  // A hash yields its keys in no set order. With them sorted, and each user's set ordered by room,
  // the joined list is already in (user, room) order.
  QList<qint64> userIds = m_userIdToRelations.keys();
  std::sort(userIds.begin(), userIds.end());
  QList<UserToRoomRelation> relations;
  relations.reserve(m_all.size());
  for (const qint64 userId : std::as_const(userIds))
    relations.append(m_userIdToRelations.value(userId).list());
  m_all = UserToRoomRelationSet(relations);
  m_isAllStale = false;
  return m_all;
}

UserToRoomRelation UserToRoomRelationBundle::findByUserIdAndRoomId(qint64 userId, qint64 roomId) const {
  const auto it = m_userIdToRelations.constFind(userId);
  return it == m_userIdToRelations.cend() ? UserToRoomRelation() : it->findByUserIdAndRoomId(userId, roomId);
}

UserToRoomRelationSet UserToRoomRelationBundle::selectByUserId(qint64 userId) const {
  // value() gives an empty set for an unknown user and, unlike operator[], adds no key.
  return m_userIdToRelations.value(userId);
}

UserToRoomRelationSet UserToRoomRelationBundle::selectByRoomId(qint64 roomId) const {
  return m_roomIdToRelations.value(roomId);
}

UserToRoomRelationSet UserToRoomRelationBundle::selectByRoomIds(const FlatSet<qint64>& roomIds) const {
  QList<UserToRoomRelation> relations;
  for (qint64 roomId : roomIds) {
    const auto it = m_roomIdToRelations.constFind(roomId);
    if (it != m_roomIdToRelations.cend())
      relations.append(it->list());
  }
  // Joined room by room, the list need not be in (user, room) order; the constructor sorts it.
  return UserToRoomRelationSet(relations);
}

bool UserToRoomRelationBundle::assertConsistency() const {
  // Both indexes are compared with fresh ones built from all(). A key left with an empty set would
  // count as a difference, which is why removeFrom and removeAllFrom must erase it.
  const UserToRoomRelationBundle rebuilt(all());
  const bool userIndexOk = rebuilt.m_userIdToRelations == m_userIdToRelations;
  const bool roomIndexOk = rebuilt.m_roomIdToRelations == m_roomIdToRelations;
  if (!userIndexOk)
    qCritical() << "Per-user index differs from all memberships; size:" << m_all.size();
  if (!roomIndexOk)
    qCritical() << "Per-room index differs from all memberships; size:" << m_all.size();
  return userIndexOk && roomIndexOk;
}

QString UserToRoomRelationBundle::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_all.size()", all().size());
  return helper.toString();
}

void UserToRoomRelationBundle::insertInto(Index* index, qint64 key,
                                          const UserToRoomRelation& relation) {
  (*index)[key].insert(relation);
}

void UserToRoomRelationBundle::removeFrom(Index* index, qint64 key, qint64 userId, qint64 roomId) {
  const auto it = index->find(key);
  if (it == index->end())
    return;
  it->removeByUserIdAndRoomId(userId, roomId);
  if (it->isEmpty())
    index->erase(it);  // a key lives only while it has a membership
}

void UserToRoomRelationBundle::removeAllFrom(Index* index,
                                             const QHash<qint64, QList<UserToRoomRelation>>& relationsByKey) {
  for (auto batch = relationsByKey.cbegin(); batch != relationsByKey.cend(); ++batch) {
    const auto it = index->find(batch.key());
    if (it == index->end())
      continue;
    it->removeAll(batch.value());
    if (it->isEmpty())
      index->erase(it);  // a key lives only while it has a membership
  }
}
