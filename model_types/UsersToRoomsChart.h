#pragma once
// The users, rooms and memberships that matter to one user, with their last-modified times.
// The client sends its checksum() when it synchronises users and rooms; the server computes the
// same digest over the same bytes, so a match means nothing needs fetching.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/UserToRoomRelationSet.h"

class UsersToRoomsChart {
 public:
  // The null chart.
  UsersToRoomsChart() = default;
  UsersToRoomsChart(qint64 targetUserId, const EntityIdToLastModifiedMap& userIdToLastModifiedPairs,
                    const EntityIdToLastModifiedMap& roomIdToLastModifiedPairs,
                    const UserToRoomRelationSet& userToRoomRelations);

  bool isNull() const { return m_isNull; }
  // The user whose view this chart describes.
  qint64 targetUserId() const { return m_targetUserId; }
  const EntityIdToLastModifiedMap& userIdToLastModifiedPairs() const { return m_userIdToLastModifiedPairs; }
  const EntityIdToLastModifiedMap& roomIdToLastModifiedPairs() const { return m_roomIdToLastModifiedPairs; }
  const UserToRoomRelationSet& userToRoomRelations() const { return m_userToRoomRelations; }

  // SHA-1 (20 bytes) of: the null flag as one byte; the target user id; each user's id and time;
  // each room's id and time; each membership's user id, room id and properties blob. Numbers are
  // signed 64-bit little-endian; no counts, lengths or separators.
  QByteArray checksum() const;

  // The sizes of the maps and the set.
  QString toString() const;
  // Every entry of the maps and the set.
  QString toDetailedString() const;

  bool operator==(const UsersToRoomsChart& other) const;
  bool operator!=(const UsersToRoomsChart& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_targetUserId = 0;
  EntityIdToLastModifiedMap m_userIdToLastModifiedPairs;
  EntityIdToLastModifiedMap m_roomIdToLastModifiedPairs;
  UserToRoomRelationSet m_userToRoomRelations;
};
