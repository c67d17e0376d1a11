/*
 * Keeps memberships in a list sorted by the pair (user id, room id), with each pair present once.
 * The constructor sorts and drops duplicates; the other methods rely on that order and keep it, by
 * way of EntitySetAlgorithms or by removals that leave the rest in place. Queries by room have to
 * scan, because a room's members lie scattered among the users.
 */
#include "model_types/UserToRoomRelationSet.h"

#include <QDebug>
#include <QStringList>

#include <utility>

#include "model_types/EntitySetAlgorithms.h"
#include "model_types/RecordText.h"

namespace {
using UserToRoomRelationSetKey = std::pair<qint64, qint64>;
using UserToRoomRelationSetAlgorithms = EntitySetAlgorithms<UserToRoomRelation, UserToRoomRelationSetKey, &UserToRoomRelation::userIdAndRoomId>;
}  // namespace

UserToRoomRelationSet::UserToRoomRelationSet(const QList<UserToRoomRelation>& relations)
    : m_relations(relations) {
  UserToRoomRelationSetAlgorithms::sortByPrimaryKeyAndRemoveDuplicates(&m_relations);
}

void UserToRoomRelationSet::insert(const UserToRoomRelation& relation) {
  UserToRoomRelationSetAlgorithms::sortedInsert(&m_relations, relation);
}

void UserToRoomRelationSet::insertAll(const QList<UserToRoomRelation>& relations) {
  UserToRoomRelationSetAlgorithms::sortedMerge(&m_relations, relations);
}

void UserToRoomRelationSet::removeByUserIdAndRoomId(qint64 userId, qint64 roomId) {
  UserToRoomRelationSetAlgorithms::removeByPrimaryKey(&m_relations, UserToRoomRelationSetKey(userId, roomId));
}

// Only the ids of the given relations count: a stored membership goes even if its properties
// differ from those passed in.
void UserToRoomRelationSet::removeAll(const QList<UserToRoomRelation>& relations) {
  QList<UserToRoomRelationSetKey> keys;
  keys.reserve(relations.size());
  for (const UserToRoomRelation& relation : relations)
    keys.append(relation.userIdAndRoomId());
  UserToRoomRelationSetAlgorithms::removeByPrimaryKeys(&m_relations, keys);
}

void UserToRoomRelationSet::removeAllByUserId(qint64 userId) {
  // removeIf keeps the survivors in their order, so no new sort is needed.
  m_relations.removeIf([userId](const UserToRoomRelation& r) { return r.userId() == userId; });
}

void UserToRoomRelationSet::removeAllByRoomId(qint64 roomId) {
  m_relations.removeIf([roomId](const UserToRoomRelation& r) { return r.roomId() == roomId; });
}

UserToRoomRelation UserToRoomRelationSet::findByUserIdAndRoomId(qint64 userId, qint64 roomId) const {
  return UserToRoomRelationSetAlgorithms::findByPrimaryKey(m_relations, UserToRoomRelationSetKey(userId, roomId));
}

FlatSet<qint64> UserToRoomRelationSet::userIds() const {
  // Pairs (1, 4), (1, 9) and (2, 4) give 1 and 2: the set takes the repeated id once.
  FlatSet<qint64> ids;
  for (const UserToRoomRelation& relation : m_relations)
    ids.insert(relation.userId());  // ascending already: every new id appends
  return ids;
}

FlatSet<qint64> UserToRoomRelationSet::roomIds() const {
  // Room ids can come out unsorted, since the list is ordered by user first: (1, 9) and (2, 4)
  // give 9, then 4. They are collected in a list and put in order once by the FlatSet.
  QList<qint64> ids;
  ids.reserve(m_relations.size());
  for (const UserToRoomRelation& relation : m_relations)
    ids.append(relation.roomId());
  return FlatSet<qint64>(ids);
}

QMap<qint64, FlatSet<qint64>> UserToRoomRelationSet::roomIdToUserIdsMap() const {
  QMap<qint64, FlatSet<qint64>> map;
  // operator[] adds a room at its first membership. Users arrive in ascending order, so each
  // insert goes at the end.
  for (const UserToRoomRelation& relation : m_relations)
    map[relation.roomId()].insert(relation.userId());
  return map;
}

UserToRoomRelationSet UserToRoomRelationSet::selectByRoomId(qint64 roomId) const {
  QMap<qint64, UserToRoomRelation> byUserId;
  for (const UserToRoomRelation& relation : m_relations) {
    if (relation.roomId() != roomId)
      continue;
    if (byUserId.contains(relation.userId())) {
      // A normalised set cannot hold this: the set was broken somewhere.
      qCritical() << "Duplication detected; userId=" << relation.userId() << ", roomId="
                  << roomId;
    }
    // A second entry for the same user replaces the first, so the result holds one per user
    // whatever was logged.
    byUserId.insert(relation.userId(), relation);
  }
  return UserToRoomRelationSet(byUserId.values());
}

QString UserToRoomRelationSet::toString() const {
  QStringList items;
  items.reserve(m_relations.size());
  for (const UserToRoomRelation& relation : m_relations) {
    items.append(QString::number(relation.userId()) + QLatin1Char(':') +
                 QString::number(relation.roomId()) + QLatin1Char(':') +
                 relation.properties().toString());
  }
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + items.join(QLatin1String(", ")) +
         QLatin1Char(']');
}
