#pragma once
// Memberships ordered by user id, then room id, one per pair. Copies share the list until one of
// them changes. Everything keyed by room alone walks the whole set, since the order is by user
// first (UserToRoomRelationBundle keeps indexes for that).
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/UserToRoomRelation.h"

class UserToRoomRelationSet {
 public:
  UserToRoomRelationSet() = default;
  // Sorts by (user id, room id); of memberships with the same pair one survives, which one is
  // undefined.
  UserToRoomRelationSet(const QList<UserToRoomRelation>& relations);

  // A membership with the same pair is replaced as a whole (null flag and properties included).
  void insert(const UserToRoomRelation& relation);
  // As insert of each in turn (the later of the same pair wins), merged in one pass.
  void insertAll(const QList<UserToRoomRelation>& relations);
  void removeByUserIdAndRoomId(qint64 userId, qint64 roomId);
  // As removeByUserIdAndRoomId of each relation's pair in turn, in one pass.
  void removeAll(const QList<UserToRoomRelation>& relations);
  void removeAllByUserId(qint64 userId);
  void removeAllByRoomId(qint64 roomId);
  // The membership, or the null membership.
  UserToRoomRelation findByUserIdAndRoomId(qint64 userId, qint64 roomId) const;

  FlatSet<qint64> userIds() const;
  FlatSet<qint64> roomIds() const;
  // Rooms without members do not occur.
  QMap<qint64, FlatSet<qint64>> roomIdToUserIdsMap() const;
  UserToRoomRelationSet selectByRoomId(qint64 roomId) const;

  const QList<UserToRoomRelation>& list() const { return m_relations; }
  qsizetype size() const { return m_relations.size(); }
  bool isEmpty() const { return m_relations.isEmpty(); }
  const UserToRoomRelation& at(qsizetype index) const { return m_relations.at(index); }
  QList<UserToRoomRelation>::const_iterator begin() const { return m_relations.cbegin(); }
  QList<UserToRoomRelation>::const_iterator end() const { return m_relations.cend(); }

  QString toString() const;

  bool operator==(const UserToRoomRelationSet& other) const { return m_relations == other.m_relations; }
  bool operator!=(const UserToRoomRelationSet& other) const { return !(m_relations == other.m_relations); }

 private:
  QList<UserToRoomRelation> m_relations;
};
