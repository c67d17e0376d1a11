/*
 * Answers two questions from the model's current state and stores nothing: whether talk is on in
 * at least one room, and who the other member of a private room is.
 */
#include "model/ModelUtil.h"

#include <QDebug>

#include "core/prime/FlatSet.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/Room.h"

bool ModelUtil::isTalkToAnyRoomEnabled(Model* model) {
  for (const CRoom* room : model->roomPool()->rooms()) {
    if (room->intercomState()->isTalkEnabled())
      return true;
  }
  return false;
}

// Each failed check logs its reason and returns a null User, so callers must test isNull().
User ModelUtil::privateRoomPeer(qint64 roomId, Model* model) {
  Engine* engine = model->engine();
  const Room room = engine->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return User();
  }
  if (room.roomType() != RoomType::Private) {
    qCritical() << "Private room expected";
    return User();
  }
  // A local copy, so removing my id leaves the engine's membership as it is. Members {3, 8} with
  // my id 3 leave {8}, and 8 is the peer.
  FlatSet<qint64> userIds = engine->userToRoomRelationEngine()->userIdsByRoomId(roomId);
  if (!userIds.remove(model->myUserId())) {
    qCritical() << "My user is not in the room.";
    return User();
  }
  if (userIds.isEmpty()) {
    qCritical() << "It's only my user in the room.";
    return User();
  }
  if (userIds.size() > 1) {
    qCritical() << "More than two users in a private room are not allowed.";
    return User();
  }
  // The two checks above leave exactly one id here.
  const qint64 peerUserId = userIds.list().constFirst();
  const User peer = engine->userEngine()->findUserByUserId(peerUserId);
  if (peer.isNull())
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(peerUserId);
  return peer;
}
