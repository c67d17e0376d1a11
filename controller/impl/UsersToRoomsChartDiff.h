/*
 * Holds the result of one comparison as nine sets, three each for users, rooms and memberships,
 * filled by the constructor and only read afterwards. Within each group a key lands in at most one
 * set, and an unchanged one in none.
 */
#pragma once
// What differs between the server's users-to-rooms chart and the local one.
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/UserToRoomRelationSet.h"

class UsersToRoomsChart;

namespace controller_impl {

class UsersToRoomsChartDiff {
 public:
  // Reads the charts only during construction and keeps no pointer to them.
  UsersToRoomsChartDiff(const UsersToRoomsChart& serverChart, const UsersToRoomsChart& localChart);

  // The accessors return references into this object, so they must not outlive it.
  const FlatSet<qint64>& usersToCreate() const { return m_usersToCreate; }
  const FlatSet<qint64>& usersToUpdate() const { return m_usersToUpdate; }
  const FlatSet<qint64>& usersToDelete() const { return m_usersToDelete; }
  const FlatSet<qint64>& roomsToCreate() const { return m_roomsToCreate; }
  const FlatSet<qint64>& roomsToUpdate() const { return m_roomsToUpdate; }
  const FlatSet<qint64>& roomsToDelete() const { return m_roomsToDelete; }
  const UserToRoomRelationSet& userToRoomRelationsToCreate() const { return m_userToRoomRelationsToCreate; }
  // With the server's version of each membership.
  const UserToRoomRelationSet& userToRoomRelationsToUpdate() const { return m_userToRoomRelationsToUpdate; }
  // Holds the local version of each membership, since the server's chart has none.
  const UserToRoomRelationSet& userToRoomRelationsToDelete() const { return m_userToRoomRelationsToDelete; }

  QString toString() const;

 private:
  FlatSet<qint64> m_usersToCreate;
  FlatSet<qint64> m_usersToUpdate;
  FlatSet<qint64> m_usersToDelete;
  FlatSet<qint64> m_roomsToCreate;
  FlatSet<qint64> m_roomsToUpdate;
  FlatSet<qint64> m_roomsToDelete;
  UserToRoomRelationSet m_userToRoomRelationsToCreate;
  UserToRoomRelationSet m_userToRoomRelationsToUpdate;
  UserToRoomRelationSet m_userToRoomRelationsToDelete;
};

}  // namespace controller_impl
