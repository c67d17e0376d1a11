/*
 * Tracks who is typing in a room, one state object per user and edited message. A report of typing
 * creates the state or prolongs its life; a report of the end, or a time to live that runs out,
 * destroys it. Positive events come from the state and are relayed by its TypingStates, while the
 * negative event is sent by TypingStates once the state is gone. The entry list is therefore the
 * shared truth: a state is entered on creation and taken out in onTypingStateDestroyed.
 */
#include "model/TypingStates.h"

#include <QDebug>
#include <QTimer>

#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model_types/UserToRoomRelation.h"

namespace {

Model* modelOf(const CRoom* room) {
  return room->roomPool()->model();
}

// Emits on the container because the state this tells of may already be destroyed and can't send
// anything itself.
void emitTypingEvent(TypingStates* states, bool isLocal, qint64 userId, qint64 roomId, bool isTyping,
                     qint64 editingTextMessageId) {
  if (isLocal)
    emit states->modelEvent(LocalTypingStateModelEvent(userId, roomId, isTyping, editingTextMessageId));
  else
    emit states->modelEvent(RemoteTypingStateModelEvent(userId, roomId, isTyping, editingTextMessageId));
}

}  // namespace

// The state has no parent, so it lives until its timer, a report or the destructor of TypingStates
// deletes it. The time to live isn't started here; that takes a call to resetTtlTimer.
TypingState::TypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId, bool isLocal)
    : QObject(nullptr),
      m_userId(userId),
      m_roomId(roomId),
      m_editingTextMessageId(editingTextMessageId),
      m_isLocal(isLocal),
      m_ttlTimer(new GreenTimer(this)) {
  m_ttlTimer->setSingleShot(true);
  // deleteLater, because the timer is a child of the state and would otherwise be deleted in the
  // middle of its own signal.
  connect(m_ttlTimer, &GreenTimer::timeout, this, &QObject::deleteLater);
}

void TypingState::resetTtlTimer(int millis) {
  // Runs on each report of typing, so the state ends only when reports stay away for this long.
  m_ttlTimer->start(millis);
}

QString TypingState::toString() const {
  return QStringLiteral("%1[m_userId=%2, m_roomId=%3, m_editingTextMessageId=%4, m_ttlTimer->remainingTime()=%5]")
      .arg(m_isLocal ? QStringLiteral("LocalTypingState") : QStringLiteral("RemoteTypingState"))
      .arg(m_userId)
      .arg(m_roomId)
      .arg(m_editingTextMessageId)
      .arg(m_ttlTimer->isActive() ? m_ttlTimer->remainingTime() : -1);
}

void TypingState::emitPositiveTypingStateModelEvent() {
  if (m_isLocal)
    emit modelEvent(LocalTypingStateModelEvent(m_userId, m_roomId, true, m_editingTextMessageId));
  else
    emit modelEvent(RemoteTypingStateModelEvent(m_userId, m_roomId, true, m_editingTextMessageId));
}

// The repetition rides on the coalesced timers like the time to live, so that both follow the
// same clock.
LocalTypingState::LocalTypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId)
    : TypingState(userId, roomId, editingTextMessageId, true), m_repeatTimer(new GreenTimer(this)) {
  // Delayed to the event loop because getOrCreate connects to modelEvent only after the
  // constructor returns; emitted here, the first event would reach nobody. If the state is deleted
  // before that, the call is dropped.
  QTimer::singleShot(0, this, &TypingState::emitPositiveTypingStateModelEvent);
  connect(m_repeatTimer, &GreenTimer::timeout, this, &TypingState::emitPositiveTypingStateModelEvent);
  m_repeatTimer->setSingleShot(false);
  m_repeatTimer->start(kRepeatMillis);
}

RemoteTypingState::RemoteTypingState(qint64 userId, qint64 roomId, qint64 editingTextMessageId)
    : TypingState(userId, roomId, editingTextMessageId, false) {
  // Announced once, also after the constructor has returned; unlike a local state, a remote one
  // doesn't repeat its event.
  GreenTimer::singleShot(0, static_cast<TypingState*>(this), &TypingState::emitPositiveTypingStateModelEvent);
}

TypingStates::TypingStates(CRoom* room, bool isLocal) : QObject(room), m_room(room), m_isLocal(isLocal) {}

// Each state still held ends here exactly once; nobody listens to the room any more.
TypingStates::~TypingStates() {
  const QList<Entry> entries = m_typingStates;
  // The list is emptied and the states are disconnected before the deletes, so
  // onTypingStateDestroyed doesn't run on a container being torn down and no closing events go
  // out.
  m_typingStates.clear();
  for (const Entry& entry : entries) {
    disconnect(entry.state, nullptr, this, nullptr);
    delete entry.state;
  }
}

TypingState* TypingStates::findTypingState(qint64 userId, qint64 editingTextMessageId) const {
  for (const Entry& entry : m_typingStates) {
    // Both ids form the key: a user who writes a new message and edits an old one has two states.
    if (entry.userId == userId && entry.editingTextMessageId == editingTextMessageId)
      return entry.state;
  }
  return nullptr;
}

TypingState* TypingStates::getOrCreate(qint64 userId, qint64 editingTextMessageId) {
  if (TypingState* existing = findTypingState(userId, editingTextMessageId))
    return existing;
  TypingState* state = m_isLocal
                           ? static_cast<TypingState*>(new LocalTypingState(userId, m_room->roomId(), editingTextMessageId))
                           : static_cast<TypingState*>(new RemoteTypingState(userId, m_room->roomId(), editingTextMessageId));
  // The ids are copied into the entry because they are needed once more when the state is
  // destroyed, and its own fields can't be read by then.
  m_typingStates.append({state, userId, m_room->roomId(), editingTextMessageId});
  connect(state, &TypingState::modelEvent, this, &TypingStates::modelEvent, Qt::DirectConnection);
  // Direct, so the entry leaves the list during the delete itself and no lookup can return the
  // dead pointer afterwards.
  connect(state, &QObject::destroyed, this, &TypingStates::onTypingStateDestroyed, Qt::DirectConnection);
  return state;
}

void TypingStates::deleteTypingStateIfAny(qint64 userId, qint64 editingTextMessageId) {
  // Deleting nullptr does nothing, so an end of typing without a state passes silently. Otherwise
  // the delete runs onTypingStateDestroyed, which sends the negative event before this returns.
  delete findTypingState(userId, editingTextMessageId);
}

void TypingStates::onReport(qint64 userId, bool isTyping, qint64 editingTextMessageId, int ttlMillis) {
  if (isTyping)
    getOrCreate(userId, editingTextMessageId)->resetTtlTimer(ttlMillis);
  else
    deleteTypingStateIfAny(userId, editingTextMessageId);
}

int TypingStates::countOfUser(qint64 userId) const {
  int count = 0;
  for (const Entry& entry : m_typingStates) {
    if (entry.userId == userId)
      ++count;
  }
  return count;
}

const QList<TypingState*> TypingStates::states() const {
  QList<TypingState*> states;
  for (const Entry& entry : m_typingStates)
    states.append(entry.state);
  return states;
}

void TypingStates::onTypingStateDestroyed(QObject* objTypingState) {
  for (qsizetype i = 0; i < m_typingStates.size(); ++i) {
    // Only the address is compared: at this point the object is no more than a QObject, so it must
    // not be cast back and used.
    if (m_typingStates.at(i).state != objTypingState)
      continue;
    // Taken out before the event, so receivers that look at the list no longer find this state.
    // They may change the list as well, which is why the loop ends right after the event.
    const Entry entry = m_typingStates.takeAt(i);
    emitTypingEvent(this, m_isLocal, entry.userId, entry.roomId, false, entry.editingTextMessageId);
    return;
  }
}

LocalTypingStates::LocalTypingStates(CRoom* room) : TypingStates(room, true) {}

void LocalTypingStates::onTypingStateChangedInLocalTextMessageEditor(bool isTyping, qint64 editingTextMessageId) {
  onReport(modelOf(room())->myUserId(), isTyping, editingTextMessageId, kTtlMillis);
}

LocalTypingState* LocalTypingStates::getOrCreateTypingState(qint64 userId, qint64 editingTextMessageId) {
  // The cast holds because this class passes true for isLocal, and getOrCreate then creates
  // LocalTypingState objects only.
  return static_cast<LocalTypingState*>(getOrCreate(userId, editingTextMessageId));
}

LocalTypingState* LocalTypingStates::findTypingState(qint64 userId, qint64 editingTextMessageId) const {
  return static_cast<LocalTypingState*>(TypingStates::findTypingState(userId, editingTextMessageId));
}

RemoteTypingStates::RemoteTypingStates(CRoom* room) : TypingStates(room, false) {}

void RemoteTypingStates::onIncomingTypingStateBroadcast(qint64 userId, bool isTyping, qint64 editingTextMessageId) {
  // The checks apply to new states only. A repeated broadcast just prolongs a state that passed
  // them, and an end of typing can do no more than delete one.
  if (isTyping && !TypingStates::findTypingState(userId, editingTextMessageId)) {
    const UserToRoomRelationEngine* relations = modelOf(room())->engine()->userToRoomRelationEngine();
    if (relations->findUserToRoomRelationByUserIdAndRoomId(userId, room()->roomId()).isNull()) {
      qWarning() << "Typing broadcast dropped: userId=" << userId << "is not a member of roomId=" << room()->roomId();
      return;
    }
    // Each different editingTextMessageId would add another state. Were the limit 3, a fourth id
    // would be dropped until one of the user's three states ends.
    if (countOfUser(userId) >= kMaxStatesPerUser) {
      qWarning() << "Typing broadcast dropped: userId=" << userId << "already has" << kMaxStatesPerUser
                 << "typing states in roomId=" << room()->roomId();
      return;
    }
  }
  onReport(userId, isTyping, editingTextMessageId, kTtlMillis);
}

RemoteTypingState* RemoteTypingStates::getOrCreateTypingState(qint64 userId, qint64 editingTextMessageId) {
  return static_cast<RemoteTypingState*>(getOrCreate(userId, editingTextMessageId));
}

RemoteTypingState* RemoteTypingStates::findTypingState(qint64 userId, qint64 editingTextMessageId) const {
  return static_cast<RemoteTypingState*>(TypingStates::findTypingState(userId, editingTextMessageId));
}

QMap<qint64, qint64> RemoteTypingStates::typingUsers() const {
  QMap<qint64, qint64> users;
  for (const TypingState* state : states())
    users.insert(state->userId(), state->editingTextMessageId());
  return users;
}

#include "model/moc_TypingStates.cpp"
