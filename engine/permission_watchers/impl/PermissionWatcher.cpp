/*
 * Keeps the answer of a permission rule up to date and announces its changes. An engine event is
 * first checked against the kinds of data and the memberships the rule reads; one that matters
 * marks the answer stale and queues a single refresh for a later turn of the event loop. A read of
 * permission() in between evaluates at once, and the queued call then only announces what that
 * read found. Subclasses supply the rule in determinePermission() and start the first evaluation
 * from their own constructors.
 */
#include "engine/permission_watchers/PermissionWatcher.h"

#include <QDebug>

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"

PermissionWatcher::PermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent)
    : QObject(parent), m_requesterUserId(requesterUserId), m_engine(engine), m_engineAlive(engine) {
  // onEngineEvent is virtual and the connection reaches the override, so a subclass can replace
  // the whole filter.
  connect(m_engine, &Engine::engineEvent, this, &PermissionWatcher::onEngineEvent);
}

PermissionWatcher::~PermissionWatcher() = default;

void PermissionWatcher::setRequesterUserId(qint64 requesterUserId) {
  m_requesterUserId = requesterUserId;
  refresh();
}

// Reading never emits changed(): a receiver would otherwise be called in the middle of someone's
// read. The change is noted and announced by the refresh already queued.
const Permission& PermissionWatcher::permission() const {
  if (m_isStale && m_engineAlive && evaluate())
    m_isChangeUnannounced = true;
  return m_permission;
}

// Evaluates at once, stale or not. Suppose a read turned denied into granted, and another event
// then leaves it granted: evaluate() reports no change, yet changed() must still go out for the
// first one.
void PermissionWatcher::refresh() {
  // A change a read kept counts: its receivers have not heard of it.
  if (!evaluate() && !std::exchange(m_isChangeUnannounced, false))
    return;
  m_isChangeUnannounced = false;
  emit changed();
}

// Tells whether the answer differs from the last one; the reason for a denial may count too, as
// Permission's own comparison decides. Const because permission() calls it.
bool PermissionWatcher::evaluate() const {
  m_isStale = false;
  ++m_evaluationCount;
  const Permission permission = determinePermission();
  if (permission == m_permission)
    return false;
  m_permission = permission;
  return true;
}

void PermissionWatcher::refreshOnNextTurn() {
  // Set even when a refresh is already queued, so that a read before it sees the new data. Ten
  // events in one turn thus cost one queued evaluation.
  m_isStale = true;
  if (m_isRefreshQueued)
    return;
  m_isRefreshQueued = true;
  // Dropped with the watcher when it goes first.
  QMetaObject::invokeMethod(this, &PermissionWatcher::refreshQueued, Qt::QueuedConnection);
}

void PermissionWatcher::refreshQueued() {
  // Cleared before anything is emitted: a receiver of changed() may cause another event, which
  // must be able to queue its own refresh.
  m_isRefreshQueued = false;
  if (!m_engineAlive)
    return;
  if (m_isStale) {
    refresh();
  } else if (std::exchange(m_isChangeUnannounced, false)) {
    emit changed();
  }
}

bool PermissionWatcher::isActiveAdmin() const {
  return isActiveAdmin(m_engine->userEngine()->findUserByUserId(m_requesterUserId));
}

bool PermissionWatcher::isActiveAdmin(const User& user) const {
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

// Expects the requester to be a member of the room; a missing membership is logged as critical and
// counts as not being moderator.
bool PermissionWatcher::isRoomModerator(qint64 roomId) const {
  const UserToRoomRelation relation =
      m_engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(m_requesterUserId, roomId);
  if (relation.isNull()) {
    qCritical().noquote() << EngineError::msgUserToRoomRelationNotFound(m_requesterUserId, roomId);
    return false;
  }
  return relation.properties().isModerator();
}

Permission PermissionWatcher::determinePermission() const {
  qCritical() << "Implement me in subclass";
  return Permission::denied();
}

PermissionWatcher::DataKinds PermissionWatcher::dataChangedBy(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::UserCreated:
    case EngineEventType::UserUpdated:
      return UserData;
    case EngineEventType::ServerPropertyChanged:
      return ServerPropertyData;
    // A room comes with its members.
    case EngineEventType::RoomCreated:
      return RoomData | MembershipData;
    case EngineEventType::RoomUpdated:
      return RoomData;
    case EngineEventType::UserToRoomRelationCreated:
    case EngineEventType::UserToRoomRelationUpdated:
    case EngineEventType::UserToRoomRelationDeleted:
      return MembershipData;
    case EngineEventType::TextMessagesCreated:
      return TextMessageData;
    // An edit or a deletion may take the message's files with it; marking as read also schedules
    // local data items.
    case EngineEventType::TextMessagesUpdated:
    case EngineEventType::TextMessageDeleted:
      return TextMessageData | AttachmentData;
    case EngineEventType::TextMessagesMarkedAsRead:
      return TextMessageData | OtherData;
    case EngineEventType::AttachmentCreated:
    case EngineEventType::AttachmentUpdated:
    case EngineEventType::AttachmentDeleted:
    case EngineEventType::AttachmentUploadTaskCreated:
    case EngineEventType::AttachmentUploadTaskUpdated:
    case EngineEventType::AttachmentUploadTaskDeleted:
    case EngineEventType::AttachmentDownloadTaskCreated:
    case EngineEventType::AttachmentDownloadTaskUpdated:
    case EngineEventType::AttachmentDownloadTaskDeleted:
      return AttachmentData;
    case EngineEventType::UserPictureCreated:
    case EngineEventType::UserPictureChanged:
    case EngineEventType::UserPictureDeleted:
    case EngineEventType::LocalDataItemCreated:
    case EngineEventType::LocalDataItemUpdated:
    case EngineEventType::LocalDataItemDeleted:
      return OtherData;
    // A room goes with its members, messages and files, a history with its messages and files, a
    // user with his memberships, messages, files and rooms.
    default:
      // Also catches event types not named above, so a new one wakes too many watchers rather than
      // too few.
      return AllData;
  }
}

bool PermissionWatcher::readsMembership(qint64 userId, qint64 roomId) const {
  Q_UNUSED(userId);
  Q_UNUSED(roomId);
  return true;
}

namespace {

// The user and room of an event about one membership; none for another event.
std::optional<std::pair<qint64, qint64>> membershipOf(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::UserToRoomRelationCreated: {
      const auto& event = static_cast<const UserToRoomRelationCreatedEngineEvent&>(engineEvent);
      return std::pair(event.userId(), event.roomId());
    }
    case EngineEventType::UserToRoomRelationUpdated: {
      const auto& event = static_cast<const UserToRoomRelationUpdatedEngineEvent&>(engineEvent);
      return std::pair(event.userId(), event.roomId());
    }
    case EngineEventType::UserToRoomRelationDeleted: {
      const auto& event = static_cast<const UserToRoomRelationDeletedEngineEvent&>(engineEvent);
      return std::pair(event.userId(), event.roomId());
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

// Marking messages as read gives TextMessageData and OtherData; a rule that reads only UserData
// and ServerPropertyData shares no bit with these and stays asleep. An event that is not about one
// single membership, such as a created room, skips the second test.
void PermissionWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  if ((dataChangedBy(engineEvent) & dataRead()) == 0)
    return;
  const auto membership = membershipOf(engineEvent);
  if (membership && !readsMembership(membership->first, membership->second))
    return;
  refreshOnNextTurn();
}

#include "engine/permission_watchers/moc_PermissionWatcher.cpp"
