/*
 * Stores rooms with their members, and announces changes through engineEvent once the rows are
 * written. Arguments are checked first, and a refused call is logged and leaves storage and
 * receivers untouched. Deletion works in two stages: the contents of each room go first, then the
 * rows of all the rooms together, and after that each room whose row is gone gets its event.
 * Look-ups by user go from the relations to room ids and from there to the rooms.
 */
#include "engine/impl/RoomEngineImpl.h"

#include "core/time/UtcClock.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QSet>

#include "core/time/TimeRange.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/AttachmentSet.h"
#include "model_types/DiscussionChart.h"
#include "model_types/EntityIdRange.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "storage/AttachmentDao.h"
#include "storage/RoomDao.h"
#include "storage/Storage.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"

namespace engine_impl {

RoomEngineImpl::RoomEngineImpl(Storage* storage, Engine* engine)
    : RoomEngine(engine), m_storage(storage), m_engine(engine) {}

qint64 RoomEngineImpl::nextRoomId() { return m_storage->roomDao()->nextRoomId(); }

void RoomEngineImpl::createRoom(const Room& room, const UserToRoomRelationSet& userToRoomRelations) {
  if (room.isNull()) {
    qCritical().noquote() << "Wrong room argument:" << room.toString();
    return;
  }
  if (userToRoomRelations.isEmpty()) {
    qCritical() << "Wrong userToRoomRelations argument: is empty";
    return;
  }
  // Creation must not replace a room: the write below is an insert-or-replace and would overwrite
  // it silently.
  if (!m_storage->roomDao()->findRoomByRoomId(room.roomId()).isNull()) {
    qCritical() << "Room already exists with roomId=" << room.roomId();
    return;
  }
  // All relations are checked before anything is written, so one wrong member refuses the whole
  // room instead of leaving it with part of its members.
  for (const UserToRoomRelation& relation : userToRoomRelations) {
    if (m_storage->userDao()->findUserByUserId(relation.userId()).isNull()) {
      qCritical() << "Wrong UserToRoomRelation: user not found by userId:" << relation.userId();
      return;
    }
    if (relation.roomId() != room.roomId()) {
      qCritical() << "Wrong UserToRoomRelation: userToRoomRelation.roomId() != room.roomId()";
      return;
    }
  }
  // The room's row goes in ahead of the relations that refer to it.
  m_storage->roomDao()->insertOrReplaceRoom(room);
  // Together, many rows a statement: a new room of a company may have thousands of members.
  m_storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelations(userToRoomRelations.list());
  emit engineEvent(RoomCreatedEngineEvent(room.roomId()));
}

void RoomEngineImpl::createPrivateRoom(qint64 userId1, qint64 userId2) {
  // Only the second user is looked up here. The first is checked with the other relations in
  // createRoom, which refuses the room if that user is unknown.
  if (m_storage->userDao()->findUserByUserId(userId2).isNull()) {
    qCritical() << "User not found by user-id=" << userId2;
    return;
  }
  if (!findPrivateRoomByUserIds(userId1, userId2).isNull()) {
    qCritical() << "Private room already exists";
    return;
  }
  // One reading of the clock, so a new room starts with equal creation and modification times.
  const qint64 now = UtcClock::nowMillis();
  const qint64 roomId = nextRoomId();
  const Room room(roomId, RoomType::Private, QString(), RoomProperties(), now, now);
  UserToRoomRelationSet relations;
  relations.insert(UserToRoomRelation(userId1, roomId, UserToRoomRelationProperties()));
  relations.insert(UserToRoomRelation(userId2, roomId, UserToRoomRelationProperties()));
  createRoom(room, relations);
}

// Replaces the whole stored room with the given one. An unknown id is refused, because
// insertOrReplaceRoom would otherwise create a room without members.
void RoomEngineImpl::updateRoom(const Room& room) {
  if (m_storage->roomDao()->findRoomByRoomId(room.roomId()).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(room.roomId());
    return;
  }
  m_storage->roomDao()->insertOrReplaceRoom(room);
  emit engineEvent(RoomUpdatedEngineEvent(room.roomId()));
}

// Either task engine may be absent, so each is tested before use.
void RoomEngineImpl::deleteTransferTasks(const FlatSet<qint64>& attachmentIds) {
  if (AttachmentUploadTaskEngine* uploads = m_engine->attachmentUploadTaskEngine())
    uploads->deleteAttachmentUploadTasksByAttachmentIds(attachmentIds);
  if (AttachmentDownloadTaskEngine* downloads = m_engine->attachmentDownloadTaskEngine())
    downloads->deleteAttachmentDownloadTasksByAttachmentIds(attachmentIds);
}

// What must be remembered about a room between the deletion of its contents and its event, since
// by then storage can no longer supply it.
struct RoomEngineImpl::LeavingRoom {
  Room room;
  // The room's text for the log, made once for both of its lines, and only when they are written.
  QString text;
  FlatSet<qint64> deletedAttachmentIds;
  FlatSet<qint64> usersToNotify;
};

void RoomEngineImpl::deleteRoomByRoomId(qint64 roomId) { deleteRoomsByRoomIds({roomId}); }

// The rooms' rows go together: the rooms in memory are sorted by id, and taking them out one by
// one moved the tail of that list once a room.
void RoomEngineImpl::deleteRoomsByRoomIds(const QList<qint64>& roomIds) {
  QList<LeavingRoom> leaving;
  // Contents go at once but rows only at the end, so storage would still find a room named twice.
  // This set makes the second mention count as not found.
  QSet<qint64> leavingIds;
  try {
    for (const qint64 roomId : roomIds) {
      // A room named twice is gone by the second time.
      const Room room = leavingIds.contains(roomId) ? Room() : m_storage->roomDao()->findRoomByRoomId(roomId);
      if (room.isNull()) {
        qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
        continue;
      }
      const QString text = QLoggingCategory::defaultCategory()->isDebugEnabled() ? room.toString() : QString();
      qDebug().noquote() << "Start deleting the room:" << text;
      // The members and the attachment ids are read before the contents go; afterwards the rows
      // that tell them no longer exist.
      const FlatSet<qint64> usersToNotify =
          m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId).userIds();
      const FlatSet<qint64> deletedAttachmentIds(
          m_storage->attachmentDao()->attachmentIdToLastModifiedMap(roomId).keys());
      deleteWhatTheRoomHolds(roomId, deletedAttachmentIds);
      // Listed only after its contents are gone, so a room whose deletion throws halfway is not in
      // the list and keeps its row.
      leaving.append(LeavingRoom{room, text, deletedAttachmentIds, usersToNotify});
      leavingIds.insert(roomId);
    }
  } catch (...) {
    // Those before the failure go all the way, as they would have one by one.
    deleteRoomRows(leaving);
    throw;
  }
  deleteRoomRows(leaving);
}

void RoomEngineImpl::deleteWhatTheRoomHolds(qint64 roomId, const FlatSet<qint64>& attachmentIds) {
  // The transfer tasks go before the attachments they belong to. The relations go through their
  // engine, not straight to storage, so that it can announce them.
  deleteTransferTasks(attachmentIds);
  m_storage->attachmentDao()->deleteAttachmentsByRoomId(roomId);
  m_storage->textMessageDao()->deleteTextMessagesByRoomId(roomId);
  m_engine->userToRoomRelationEngine()->deleteUserToRoomRelationsByRoomId(roomId);
}

void RoomEngineImpl::deleteRoomRows(const QList<LeavingRoom>& leaving) {
  // Happens when none of the ids was known, or when the first room already failed.
  if (leaving.isEmpty())
    return;
  QList<qint64> roomIds;
  roomIds.reserve(leaving.size());
  for (const LeavingRoom& room : leaving)
    roomIds.append(room.room.roomId());
  try {
    m_storage->roomDao()->deleteRoomsByRoomIds(roomIds);
  } catch (...) {
    // The rows gone before the failure are announced all the same, as they were one by one.
    announceDeletedRooms(leaving, false);
    throw;
  }
  announceDeletedRooms(leaving, true);
}

void RoomEngineImpl::announceDeletedRooms(const QList<LeavingRoom>& leaving, bool isEveryRowDeleted) {
  for (const LeavingRoom& gone : leaving) {
    const qint64 roomId = gone.room.roomId();
    // The storage is asked about each room, because a failed deletion may have removed some rows
    // only. If rooms 1, 2 and 3 were to go and only 1 did, room 1 is announced and the other two
    // are passed over.
    if (!m_storage->roomDao()->findRoomByRoomId(roomId).isNull()) {
      if (isEveryRowDeleted)
        qCritical().noquote() << "Cannot delete room:" << gone.room.toString();
      continue;
    }
    qDebug().noquote() << "Room deleted successfully:" << gone.text;
    emit engineEvent(RoomDeletedEngineEvent(roomId, gone.deletedAttachmentIds, gone.usersToNotify));
  }
}

// Removes the top-level messages of a time range together with their replies. The room and its
// members stay.
void RoomEngineImpl::clearChatHistory(qint64 roomId, const TimeRange& timeRange) {
  const Room room = m_storage->roomDao()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return;
  }
  qDebug().noquote() << "Start clearing chat history in:" << room.toString();
  // The time range selects top-level messages only; a reply follows its parent whatever its own
  // time. With an id range of 10 to 20, message 15 with replies 30 and 31 adds 30, 31 and 15 to
  // the list.
  const EntityIdRange idRange =
      m_storage->textMessageDao()->topLevelTextMessageIdRangeByRoomIdAndCreatedTimeRange(roomId, timeRange);
  const DiscussionChart chart = m_engine->textMessageEngine()->discussionChartByRoomId(roomId);
  // Replies go before their top-level message so no reply is ever left without its parent.
  QList<qint64> textMessageIds;
  if (!idRange.isNull()) {
    for (qint64 topLevelId : chart.topLevelTextMessageIds()) {
      if (!idRange.isInRange(topLevelId))
        continue;
      for (qint64 childId : chart.childrenTextMessageIds(topLevelId))
        textMessageIds.append(childId);
      textMessageIds.append(topLevelId);
    }
  }
  // Nothing matched, so no event is sent.
  if (textMessageIds.isEmpty())
    return;
  // Collected before the deletion, since both the transfer tasks and the event need the ids.
  FlatSet<qint64> deletedAttachmentIds;
  for (qint64 textMessageId : textMessageIds) {
    for (qint64 attachmentId : m_storage->attachmentDao()->selectAttachmentsByTextMessageId(textMessageId).attachmentIds())
      deletedAttachmentIds.insert(attachmentId);
  }
  deleteTransferTasks(deletedAttachmentIds);
  // Written straight to storage, so there is no event for a single message or attachment; the one
  // event at the end stands for them all.
  for (qint64 textMessageId : textMessageIds) {
    m_storage->attachmentDao()->deleteAttachmentsByTextMessageId(textMessageId);
    m_storage->textMessageDao()->deleteTextMessageByTextMessageId(textMessageId);
  }
  // The relations were not touched above, so they can still be read here.
  const FlatSet<qint64> usersToNotify = m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByRoomId(roomId).userIds();
  emit engineEvent(ChatHistoryClearedEngineEvent(roomId, deletedAttachmentIds, usersToNotify));
}

Room RoomEngineImpl::findRoomByRoomId(qint64 roomId) const { return m_storage->roomDao()->findRoomByRoomId(roomId); }

// Looks for a private room among the rooms both users share. If user 1 is in rooms 4 and 7 and
// user 2 in 7 and 9, only room 7 is examined, and it is returned if its type is Private. The order
// of the two ids does not matter for whether a room is found.
Room RoomEngineImpl::findPrivateRoomByUserIds(qint64 userId1, qint64 userId2) const {
  // One user would share every room with himself, so the same id twice gives a null room at once.
  if (userId1 == userId2)
    return Room();
  UserToRoomRelationDao* dao = m_storage->userToRoomRelationDao();
  const UserToRoomRelationSet relations1 = dao->selectUserToRoomRelationsByUserId(userId1);
  const UserToRoomRelationSet relations2 = dao->selectUserToRoomRelationsByUserId(userId2);
  for (const UserToRoomRelation& relation1 : relations1) {
    for (const UserToRoomRelation& relation2 : relations2) {
      if (relation1.roomId() != relation2.roomId())
        continue;
      const Room room = m_storage->roomDao()->findRoomByRoomId(relation1.roomId());
      if (room.isNull()) {
        qCritical() << "Foreign key violation. Must never happen.";
        return Room();
      }
      if (room.roomType() == RoomType::Private)
        return room;
    }
  }
  return Room();
}

// Filters the full room list instead of asking for each id.
RoomSet RoomEngineImpl::roomsByRoomIds(const FlatSet<qint64>& roomIds) const {
  return m_storage->roomDao()->selectAllRooms().roomsByRoomIds(roomIds);
}

RoomSet RoomEngineImpl::roomsByUserId(qint64 userId) const {
  return roomsByRoomIds(m_storage->userToRoomRelationDao()->selectUserToRoomRelationsByUserId(userId).roomIds());
}

RoomSet RoomEngineImpl::roomsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const {
  return roomsByUserId(userId).roomsByRoomType(roomType);
}

FlatSet<qint64> RoomEngineImpl::roomIdsByUserIdAndRoomType(qint64 userId, const RoomType& roomType) const {
  return roomsByUserIdAndRoomType(userId, roomType).roomIds();
}

RoomSet RoomEngineImpl::allRooms() const { return m_storage->roomDao()->selectAllRooms(); }

// Answers from the user's rooms, not from the relation alone, so the room itself must be stored
// too.
bool RoomEngineImpl::isUserInRoom(qint64 userId, qint64 roomId) const {
  return !roomsByUserId(userId).findByRoomId(roomId).isNull();
}

}  // namespace engine_impl

#include "engine/impl/moc_RoomEngineImpl.cpp"
