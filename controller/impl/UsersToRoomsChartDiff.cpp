/*
 * Compares two charts by walking sorted sequences side by side and sorting every difference into
 * create, update or delete. The constructor does all the work: the user and room maps go through
 * one shared merge over ids, and the memberships through a second merge of the same shape keyed by
 * user and room. A key found only on the server is to be created, one found only locally is to be
 * deleted, and one found on both sides with different contents is to be updated.
 */
#include "controller/impl/UsersToRoomsChartDiff.h"

#include <QStringList>

#include "core/prime/ToStringHelper.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/UsersToRoomsChart.h"

namespace controller_impl {

namespace {

// Both maps must iterate in ascending key order, as the smaller of the two current keys is taken
// to be absent from the other side. With server {1:10, 2:20, 4:40} and local {2:21, 3:30, 4:40}, 1
// is created, 2 updated, 3 deleted and 4 left alone.
void compareMaps(const EntityIdToLastModifiedMap& server, const EntityIdToLastModifiedMap& local,
                 FlatSet<qint64>* toCreate, FlatSet<qint64>* toUpdate, FlatSet<qint64>* toDelete) {
  auto s = server.constBegin();
  auto l = local.constBegin();
  while (s != server.constEnd() || l != local.constEnd()) {
    // The end tests come before the key comparisons, so an iterator that has run out is never
    // dereferenced; the loop condition ensures that the other one still has an entry.
    if (l == local.constEnd() || (s != server.constEnd() && s.key() < l.key())) {
      toCreate->insert(s.key());
      ++s;
    } else if (s == server.constEnd() || l.key() < s.key()) {
      toDelete->insert(l.key());
      ++l;
    } else {
      // Any difference counts: a server that went back in time is still the one that is right.
      if (s.value() != l.value())
        toUpdate->insert(s.key());
      ++s;
      ++l;
    }
  }
}

// Orders by user first and room second, so (5, 9) comes before (6, 1). Nothing else takes part,
// which lets a membership whose other contents changed meet its counterpart and count as an
// update.
bool keyLess(const UserToRoomRelation& a, const UserToRoomRelation& b) {
  return a.userId() != b.userId() ? a.userId() < b.userId() : a.roomId() < b.roomId();
}

QString idSetText(const FlatSet<qint64>& ids) {
  QStringList parts;
  for (qint64 id : ids)
    parts.append(QString::number(id));
  return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

UsersToRoomsChartDiff::UsersToRoomsChartDiff(const UsersToRoomsChart& serverChart, const UsersToRoomsChart& localChart) {
  compareMaps(serverChart.userIdToLastModifiedPairs(), localChart.userIdToLastModifiedPairs(), &m_usersToCreate,
              &m_usersToUpdate, &m_usersToDelete);
  compareMaps(serverChart.roomIdToLastModifiedPairs(), localChart.roomIdToLastModifiedPairs(), &m_roomsToCreate,
              &m_roomsToUpdate, &m_roomsToDelete);

  const QList<UserToRoomRelation>& server = serverChart.userToRoomRelations().list();
  const QList<UserToRoomRelation>& local = localChart.userToRoomRelations().list();
  qsizetype s = 0;
  qsizetype l = 0;
  // Both lists must already be in keyLess order; otherwise a membership present on both sides
  // could end up as both created and deleted.
  while (s < server.size() || l < local.size()) {
    if (l == local.size() || (s < server.size() && keyLess(server.at(s), local.at(l)))) {
      m_userToRoomRelationsToCreate.insert(server.at(s++));
    } else if (s == server.size() || keyLess(local.at(l), server.at(s))) {
      m_userToRoomRelationsToDelete.insert(local.at(l++));
    } else {
      if (server.at(s) != local.at(l))
        m_userToRoomRelationsToUpdate.insert(server.at(s));
      ++s;
      ++l;
    }
  }
}

QString UsersToRoomsChartDiff::toString() const {
  ToStringHelper helper(QStringLiteral("UsersToRoomsChartDiff"));
  helper.append(QStringLiteral("m_usersToCreate"), idSetText(m_usersToCreate));
  helper.append(QStringLiteral("m_usersToUpdate"), idSetText(m_usersToUpdate));
  helper.append(QStringLiteral("m_usersToDelete"), idSetText(m_usersToDelete));
  helper.append(QStringLiteral("m_roomsToCreate"), idSetText(m_roomsToCreate));
  helper.append(QStringLiteral("m_roomsToUpdate"), idSetText(m_roomsToUpdate));
  helper.append(QStringLiteral("m_roomsToDelete"), idSetText(m_roomsToDelete));
  helper.append(QStringLiteral("m_userToRoomRelationsToCreate.toString()"), m_userToRoomRelationsToCreate.toString());
  helper.append(QStringLiteral("m_userToRoomRelationsToUpdate.toString()"), m_userToRoomRelationsToUpdate.toString());
  helper.append(QStringLiteral("m_userToRoomRelationsToDelete.toString()"), m_userToRoomRelationsToDelete.toString());
  return helper.toString();
}

}  // namespace controller_impl
