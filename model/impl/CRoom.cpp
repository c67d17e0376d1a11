/*
 * Gathers the runtime parts of one room and forwards their model events as its own, so that a
 * listener needs one connection per room rather than one per part.
 */
#include "model/CRoom.h"

#include "model/IntercomState.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "model/TextMessageSearch.h"
#include "model/TypingStates.h"

// The parts are made and connected in this order, which is the order their events travel in.
CRoom::CRoom(qint64 roomId, RoomPool* pool) : QObject(pool), m_roomId(roomId), m_roomPool(pool) {
  m_localTypingStates = new LocalTypingStates(this);
  m_remoteTypingStates = new RemoteTypingStates(this);
  m_intercomState = new IntercomState(m_roomId, this);
  // The pool's model is read here, so the pool must have it before it makes a room.
  m_textMessageSearch = new TextMessageSearch(m_roomId, pool->model(), this);
  m_roomRemoteControlSummary = new RoomRemoteControlSummary(m_roomId, this);

  // Direct signal-to-signal connections pass an event on within the part's own emit, which keeps
  // the events in the order they were raised.
  connect(m_localTypingStates, &TypingStates::modelEvent, this, &CRoom::modelEvent, Qt::DirectConnection);
  connect(m_remoteTypingStates, &TypingStates::modelEvent, this, &CRoom::modelEvent, Qt::DirectConnection);
  connect(m_intercomState, &IntercomState::modelEvent, this, &CRoom::modelEvent, Qt::DirectConnection);
  connect(m_textMessageSearch, &TextMessageSearch::modelEvent, this, &CRoom::modelEvent, Qt::DirectConnection);
  connect(m_roomRemoteControlSummary, &RoomRemoteControlSummary::modelEvent, this, &CRoom::modelEvent,
          Qt::DirectConnection);
}

#include "model/moc_CRoom.cpp"
