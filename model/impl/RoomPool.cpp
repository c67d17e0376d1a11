/*
 * Owns the runtime room objects and creates them on demand, at most one per room id. The list and
 * the hash hold the same rooms and must change together. Events of each room are relayed through
 * the pool's own signal, so a listener connects once.
 */
#include "model/RoomPool.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model_types/Room.h"
#include "model_types/UserToRoomRelation.h"

RoomPool::RoomPool(Model* model) : QObject(model), m_model(model) {}

CRoom* RoomPool::getOrCreateKnownCRoom(qint64 roomId) {
  // An existing object is returned without checking again; storage and membership matter just for
  // creating one.
  if (CRoom* existing = findCRoomByRoomId(roomId))
    return existing;
  if (!canBeCRoom(roomId)) {
    qWarning() << "No runtime room for roomId=" << roomId << "(not stored, or my user is not a member)";
    return nullptr;
  }
  return getOrCreateCRoom(roomId);
}

CRoom* RoomPool::getOrCreateCRoom(qint64 roomId) {
  if (CRoom* existing = findCRoomByRoomId(roomId))
    return existing;
  auto* room = new CRoom(roomId, this);
  m_rooms.append(room);
  m_roomsById.insert(roomId, room);
  connect(room, &CRoom::modelEvent, this, &RoomPool::modelEvent, Qt::DirectConnection);
  return room;
}

CRoom* RoomPool::findCRoomByRoomId(qint64 roomId) const { return m_roomsById.value(roomId); }

bool RoomPool::canBeCRoom(qint64 roomId) const {
  const qint64 myUserId = m_model->myUserId();
  // An id of -1 means there is no user of my own yet, so no membership can be looked up.
  if (myUserId == -1)
    return false;
  Engine* engine = m_model->engine();
  if (engine->roomEngine()->findRoomByRoomId(roomId).isNull())
    return false;
  return !engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(myUserId, roomId).isNull();
}

void RoomPool::deleteRoom(qint64 roomId) {
  // Taken out of the hash first, so a lookup made while the room is being destroyed finds null.
  m_roomsById.remove(roomId);
  // Walks from the end because takeAt() shifts the later items, which have been visited already.
  for (qsizetype i = m_rooms.size() - 1; i >= 0; --i) {
    if (m_rooms.at(i)->roomId() == roomId)
      delete m_rooms.takeAt(i);
  }
}

void RoomPool::clear() {
  // The pool is emptied before the rooms are destroyed, so code run by their destruction sees no
  // half-deleted room.
  const QList<CRoom*> rooms = m_rooms;
  m_rooms.clear();
  m_roomsById.clear();
  qDeleteAll(rooms);
  setRoomsSearchPhrase(QString());
}

void RoomPool::setRoomsSearchPhrase(const QString& phrase) {
  const QString old = m_roomsSearchPhrase;
  m_roomsSearchPhrase = phrase;
  emit modelEvent(RoomsSearchCriteriaChangedModelEvent(phrase, old));
}

#include "model/moc_RoomPool.cpp"
