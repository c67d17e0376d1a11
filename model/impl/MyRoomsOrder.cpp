/*
 * Keeps my rooms sorted in two containers that must agree: m_entries finds a room's record by id,
 * and m_order holds the same rooms by time. Engine events mostly just mark a room as changed, and
 * the next sortedRoomsData() reads the marked rooms again; a new last message moves its room at
 * once. While the state is stale, or when my user id has changed, that call rebuilds everything
 * instead. Entries are added and removed one by one through put() and take(), which update both
 * containers.
 */
#include "model/impl/MyRoomsOrder.h"

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"

namespace model_impl {

namespace {

// The order of the tests decides: a room both archived and pinned is Archived, and a pinned
// private room is Pinned. Without either mark, a room of a type other than Private falls under
// Group.
RoomsSection sectionOf(const UserToRoomRelation& myRelation, const Room& room) {
  // A missing membership is neither archived nor pinned.
  if (!myRelation.isNull() && myRelation.properties().isArchived())
    return RoomsSection::Archived;
  if (!myRelation.isNull() && myRelation.properties().isPinned())
    return RoomsSection::Pinned;
  return room.roomType() == RoomType::Private ? RoomsSection::Private : RoomsSection::Group;
}

}  // namespace

MyRoomsOrder::MyRoomsOrder(Model* model) : QObject(model), m_model(model) {
  // Direct, so a change is already marked when the engine's emit returns and a read right after it
  // takes it in.
  connect(model->engine(), &Engine::engineEvent, this, &MyRoomsOrder::onEngineEvent, Qt::DirectConnection);
}

QList<RoomSelector::RoomData> MyRoomsOrder::sortedRoomsData() {
  const qint64 myUserId = m_model->myUserId();
  // A negative id means that my user is not known yet. The kept state is left as it is, and marked
  // rooms wait for a later call.
  if (myUserId < 0)
    return {};
  // The entries depend on my memberships, so those read for one user id are no use for another.
  if (m_isStale || myUserId != m_myUserId)
    rebuild(myUserId);
  else
    readChangedRooms();
  QList<RoomSelector::RoomData> sorted;
  sorted.reserve(qsizetype(m_order.size()));
  // The map already iterates in the order of Key, so no sorting is done here.
  for (const auto& [key, data] : m_order)
    sorted.append(data);
  return sorted;
}

void MyRoomsOrder::onEngineEvent(const EngineEvent& event) {
  // A stale state is rebuilt from the engine on the next read, so there is nothing to gain from
  // tracking single changes.
  if (m_isStale)
    return;
  switch (event.type().value()) {
    case EngineEventType::RoomCreated:
      markRoomChanged(static_cast<const RoomCreatedEngineEvent&>(event).roomId());
      break;
    case EngineEventType::RoomUpdated:
      markRoomChanged(static_cast<const RoomUpdatedEngineEvent&>(event).roomId());
      break;
    case EngineEventType::RoomDeleted:
      // Only marked here: readRoom() then finds no such room and takes the entry out.
      markRoomChanged(static_cast<const RoomDeletedEngineEvent&>(event).roomId());
      break;
    case EngineEventType::ChatHistoryCleared:
      markRoomChanged(static_cast<const ChatHistoryClearedEngineEvent&>(event).roomId());
      break;
    case EngineEventType::UserToRoomRelationCreated: {
      const auto& created = static_cast<const UserToRoomRelationCreatedEngineEvent&>(event);
      // Another user's membership affects neither the section nor the place of a room in my list.
      if (created.userId() == m_myUserId)
        markRoomChanged(created.roomId());
      break;
    }
    case EngineEventType::UserToRoomRelationUpdated: {
      const auto& updated = static_cast<const UserToRoomRelationUpdatedEngineEvent&>(event);
      if (updated.userId() == m_myUserId)
        markRoomChanged(updated.roomId());
      break;
    }
    case EngineEventType::UserToRoomRelationDeleted: {
      const auto& deleted = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event);
      if (deleted.userId() == m_myUserId)
        markRoomChanged(deleted.roomId());
      break;
    }
    case EngineEventType::UserDeleted:
      // Its memberships may go with it without an announcement of their own.
      if (static_cast<const UserDeletedEngineEvent&>(event).userId() == m_myUserId)
        m_isStale = true;
      break;
    case EngineEventType::TextMessagesCreated:
      for (const TextMessage& textMessage : static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages().list())
        onTextMessageCreated(textMessage);
      break;
    case EngineEventType::TextMessagesUpdated: {
      const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
      // Both versions are checked, because a message may count as the last one before the update
      // or after it.
      for (const TextMessage& textMessage : updated.oldTextMessages().list())
        onTextMessageChanged(textMessage);
      for (const TextMessage& textMessage : updated.textMessages().list())
        onTextMessageChanged(textMessage);
      break;
    }
    case EngineEventType::TextMessageDeleted:
      onTextMessageChanged(static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage());
      break;
    default:
      break;
  }
}

// A new top-level message of a higher id is the room's last one: its time is known without a read.
void MyRoomsOrder::onTextMessageCreated(const TextMessage& textMessage) {
  const auto it = m_entries.constFind(textMessage.roomId());
  // Comments do not count, and neither does a message that is not newer by id: with 40 as the last
  // id, 41 moves the room while 39 or a repeated 40 does not. A room without an entry is skipped,
  // as there is no record to update.
  if (it == m_entries.cend() || textMessage.isComment() || textMessage.textMessageId() <= it->m_lastTextMessageId)
    return;
  // Changed in a copy, because put() needs the stored entry with its old time to find the old
  // place in m_order.
  Entry entry = *it;
  entry.m_lastTextMessageId = textMessage.textMessageId();
  // A room is not sorted earlier than its own creation: created at 1000 with a message at 900, it
  // stays at 1000.
  entry.m_data.m_sortUtcMillis = qMax(entry.m_roomCreatedUtcMillis, textMessage.createdUtcMillis());
  put(entry);
}

// Only a change of the last message, or of one that could become the last, moves its room.
void MyRoomsOrder::onTextMessageChanged(const TextMessage& textMessage) {
  const auto it = m_entries.constFind(textMessage.roomId());
  // With 40 as the last id, a change to message 40 or 45 marks the room and one to message 12 does
  // not. In a room without messages the last id is -1, so a change to message 1 marks it too.
  if (it != m_entries.cend() && textMessage.textMessageId() >= it->m_lastTextMessageId)
    markRoomChanged(textMessage.roomId());
}

// A set, so several changes to one room between two reads cost one read of it.
void MyRoomsOrder::markRoomChanged(qint64 roomId) { m_changedRoomIds.insert(roomId); }

void MyRoomsOrder::rebuild(qint64 myUserId) {
  m_entries.clear();
  m_order.clear();
  m_changedRoomIds.clear();
  m_myUserId = myUserId;
  m_isStale = false;
  Engine* engine = m_model->engine();
  // My memberships are fetched once and then looked up in this set, instead of asking the engine
  // again for each room.
  const UserToRoomRelationSet myRelations = engine->userToRoomRelationEngine()->userToRoomRelationsByUserId(myUserId);
  for (const Room& room : engine->roomEngine()->roomsByUserId(myUserId)) {
    put(readEntry(room, myRelations.findByUserIdAndRoomId(myUserId, room.roomId())));
  }
}

void MyRoomsOrder::readChangedRooms() {
  // The set is emptied before the reading starts, so an id marked meanwhile is kept for the next
  // call and does not disturb this loop.
  const QSet<qint64> roomIds = std::exchange(m_changedRoomIds, {});
  for (const qint64 roomId : roomIds)
    readRoom(roomId);
}

void MyRoomsOrder::readRoom(qint64 roomId) {
  Engine* engine = m_model->engine();
  const UserToRoomRelation myRelation =
      engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(m_myUserId, roomId);
  // Without my membership the room is no longer mine.
  const Room room = myRelation.isNull() ? Room() : engine->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull())
    take(roomId);
  else
    put(readEntry(room, myRelation));
}

MyRoomsOrder::Entry MyRoomsOrder::readEntry(const Room& room, const UserToRoomRelation& myRelation) {
  ++m_roomReadCount;
  const TextMessage last = m_model->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(room.roomId());
  Entry entry;
  entry.m_roomCreatedUtcMillis = room.createdUtcMillis();
  // With -1 here, a first message of id 1 passes the comparison in onTextMessageCreated().
  entry.m_lastTextMessageId = last.isNull() ? -1 : last.textMessageId();
  // A room without messages is sorted by its creation time.
  const qint64 sortUtcMillis =
      last.isNull() ? room.createdUtcMillis() : qMax(room.createdUtcMillis(), last.createdUtcMillis());
  entry.m_data = {room.roomId(), sortUtcMillis, room.roomType(), sectionOf(myRelation, room)};
  return entry;
}

void MyRoomsOrder::put(const Entry& entry) {
  // The old row must go first: a new time makes a new key, so a room moving from time 1000 to 2000
  // would otherwise stand in m_order twice.
  take(entry.m_data.m_roomId);
  m_entries.insert(entry.m_data.m_roomId, entry);
  m_order.emplace(Key{entry.m_data.m_sortUtcMillis, entry.m_data.m_roomId}, entry.m_data);
}

void MyRoomsOrder::take(qint64 roomId) {
  const auto it = m_entries.constFind(roomId);
  if (it == m_entries.cend())
    return;
  // Erased from m_order first, because the key is built from the entry that the next line removes.
  m_order.erase(Key{it->m_data.m_sortUtcMillis, roomId});
  m_entries.erase(it);
}

}  // namespace model_impl
