#pragma once
// The real engine with users and rooms made through it, for watchers that listen to its events.
#include <QList>
#include <QString>

#include "engine/EngineFixture.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/UserDao.h"

class WatcherFixture : public EngineFixture {
 protected:
  // Seeded, not created: the creation event is no change the watchers care about.
  User addUser(qint64 userId, const QString& nickname) {
    User user = makeUser(userId, QStringLiteral("user%1").arg(userId));
    UserProperties properties = user.properties();
    properties.setNickname(nickname);
    user = User(userId, user.userName(), QString(), user.status(), user.isAdmin(), properties,
                user.createdUtcMillis(), user.lastModifiedUtcMillis());
    m_storage->userDao()->insertOrReplaceUser(user);
    return user;
  }

  void renameUser(qint64 userId, const QString& nickname) {
    const User user = m_engine->userEngine()->findUserByUserId(userId);
    UserProperties properties = user.properties();
    properties.setNickname(nickname);
    m_engine->userEngine()->updateUser(User(userId, user.userName(), user.passwordHash(), user.status(),
                                            user.isAdmin(), properties, user.createdUtcMillis(),
                                            user.lastModifiedUtcMillis() + 1));
  }

  static Room room(qint64 roomId, RoomType::Value type, const QString& name) {
    return Room(roomId, type, name, RoomProperties(), 100, 200);
  }

  void createRoom(qint64 roomId, RoomType::Value type, const QString& name, const QList<qint64>& memberIds) {
    UserToRoomRelationSet members;
    for (qint64 userId : memberIds)
      members.insert(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
    m_engine->roomEngine()->createRoom(room(roomId, type, name), members);
  }
};
