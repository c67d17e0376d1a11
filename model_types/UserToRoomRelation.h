#pragma once
// One user's membership of one room with the member's own settings for it. A user belongs to a
// room exactly when such a record exists; the pair (user id, room id) is its key.
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <utility>

#include "model_types/UserToRoomRelationProperties.h"

class UserToRoomRelation {
 public:
  // The null membership, which stands for the absence of one.
  UserToRoomRelation() = default;
  // Never null, whatever the ids.
  UserToRoomRelation(qint64 userId, qint64 roomId, const UserToRoomRelationProperties& properties);

  bool isNull() const { return m_isNull; }
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  const UserToRoomRelationProperties& properties() const { return m_properties; }
  // The primary key: user id first, then room id.
  std::pair<qint64, qint64> userIdAndRoomId() const { return {m_userId, m_roomId}; }

  // Same user and room, whatever the null flags and properties.
  bool isSameEntities(const UserToRoomRelation& other) const;
  // For hash tables within one process; equal memberships hash alike.
  std::size_t hashCode(std::size_t seed) const;

  QString toString() const;

  bool operator==(const UserToRoomRelation& other) const;
  bool operator!=(const UserToRoomRelation& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_userId = 0;
  qint64 m_roomId = 0;
  UserToRoomRelationProperties m_properties;
};

std::size_t qHash(const UserToRoomRelation& relation, std::size_t seed = 0);
