/*
 * Gathers the ids and last-modified times of users and rooms, plus the relations of those rooms,
 * into a chart for one user. Both public builders run the same build(), and the flag they pass
 * decides only the scope: the master chart is narrowed to what concerns the user, the slave chart
 * takes all rooms and users the engine returns. Nothing is kept between calls, so each chart is
 * read afresh from the engine.
 */
#include "engine/UsersToRoomsChartBuilder.h"

#include <QDebug>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"

UsersToRoomsChartBuilder::UsersToRoomsChartBuilder(qint64 userId, Engine* engine)
    : m_userId(userId), m_engine(engine) {}

UsersToRoomsChart UsersToRoomsChartBuilder::buildMasterChart() const { return build(true); }

UsersToRoomsChart UsersToRoomsChartBuilder::buildSlaveChart() const { return build(false); }

UsersToRoomsChart UsersToRoomsChartBuilder::build(bool master) const {
  // The administrator flag widens only the users, not the rooms: an administrator's master chart
  // lists all users but still only his own rooms.
  const RoomSet rooms = master ? m_engine->roomEngine()->roomsByUserId(m_userId) : m_engine->roomEngine()->allRooms();
  const UserSet chartUsers = users(master);

  EntityIdToLastModifiedMap userMap;
  for (const User& user : chartUsers.users())
    userMap.insert(user.userId(), user.lastModifiedUtcMillis());
  EntityIdToLastModifiedMap roomMap;
  for (const Room& room : rooms)
    roomMap.insert(room.roomId(), room.lastModifiedUtcMillis());
  const UserToRoomRelationSet relations =
      m_engine->userToRoomRelationEngine()->userToRoomRelationsByRoomIds(rooms.roomIds());
  return UsersToRoomsChart(m_userId, userMap, roomMap, relations);
}

UserSet UsersToRoomsChartBuilder::users(bool master) const {
  UserEngine* userEngine = m_engine->userEngine();
  const User target = userEngine->findUserByUserId(m_userId);

  UserSet result;
  if (master && !target.isAdmin()) {
    // Everyone the user shares a room with, and everyone who wrote in those rooms, members or not.
    UserToRoomRelationEngine* relationEngine = m_engine->userToRoomRelationEngine();
    const FlatSet<qint64> roomIds = relationEngine->roomIdsByUserId(m_userId);
    FlatSet<qint64> userIds;
    // With members {5, 7} in one room and {5, 8} in another, where 9 only wrote, the two loops
    // give {5, 7, 8, 9}.
    for (const qint64 roomId : roomIds)
      userIds.unite(relationEngine->userIdsByRoomId(roomId));
    for (const qint64 roomId : roomIds)
      userIds.unite(m_engine->textMessageEngine()->userIdsWhoCreatedTextMessagesInRoom(roomId));
    result = userEngine->usersByUserIds(userIds);
  } else {
    result = userEngine->allUsers();
  }

  // A user without rooms gets an empty set above, so this step adds him. An unknown id is logged
  // and the chart is still built.
  const User stored = userEngine->findUserByUserId(m_userId);
  if (stored.isNull())
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
  else if (result.findByUserId(m_userId) != stored)
    // Inserting into the set of every stored user copied each of them, tens of thousands in a
    // company, at the start of every pass; the target is among them already.
    result.insert(stored);
  return result;
}
