// The rules of the call, intercom, screen and view watchers.
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/permission_watchers/CanCallPermissionWatcher.h"
#include "engine/permission_watchers/CanSendNudgePermissionWatcher.h"
#include "engine/permission_watchers/CanUseIntercomPermissionWatcher.h"
#include "engine/permission_watchers/IntercomListenPermissionWatcher.h"
#include "engine/permission_watchers/IntercomStreamVideoPermissionWatcher.h"
#include "engine/permission_watchers/IntercomTalkPermissionWatcher.h"
#include "engine/permission_watchers/IntercomWatchVideoPermissionWatcher.h"
#include "engine/permission_watchers/PermissionUtil.h"
#include "engine/permission_watchers/RecordVoiceMeetingsPermissionWatcher.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeMeetingBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeRoomSidebarPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeTaskBoardPermissionWatcher.h"
#include "engine/permission_watchers/UiCanSeeWhoReadTextMessagePermissionWatcher.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/Room.h"
#include "model_types/RoomPermissions.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationSet.h"
#include "engine/permission_watchers/impl/WatcherLookups.h"

using engine_permission_watchers_impl::grantedIf;

namespace {

// The rights arrive in final form: Inherited has become Denied and what depends on a denied right
// is denied too, so the rules below need only compare with Granted. Without a membership in the
// room even an active administrator gets all rights denied.
RoomPermissions roomPermissionsOf(qint64 userId, qint64 roomId, Engine* engine) {
  return PermissionUtil::finalPersonalRoomPermissions(userId, roomId, engine);
}
// Both rights are read from one computed set. CanUseIntercom needs no test of its own: when it is
// denied, PermissionUtil has denied listening and talking along with it.
bool canListenAndTalk(qint64 userId, qint64 roomId, Engine* engine) {
  const RoomPermissions permissions = roomPermissionsOf(userId, roomId, engine);
  return permissions.canIntercomListen() == PermissionState::Granted &&
         permissions.canIntercomTalk() == PermissionState::Granted;
}

}  // namespace

// --- CanCallPermissionWatcher

CanCallPermissionWatcher::CanCallPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                   QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  // The first evaluation has to start here, not in the PermissionWatcher constructor: while the
  // base is being built, a virtual call does not reach this class's determinePermission(), and
  // m_roomId is not set yet. No receiver can be connected to changed() at this point, so whoever
  // creates the watcher reads permission() for the first answer.
  refresh();
}

// The copy takes the current requester, which setRequesterUserId() may have changed since
// construction, and evaluates the rule anew instead of copying the answer. It listens to the
// engine by itself and belongs to the given parent.
PermissionWatcher* CanCallPermissionWatcher::clone(QObject* parent) const {
  return new CanCallPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Keeps in step with determinePermission(), which reads other members' rights in a Private room
// alone. With requester 5 in a Public room, a change of member 8 is ignored; in a Private room it
// leads to a new evaluation. If the rule comes to read more memberships, this must let them
// through, or the answer goes out of date.
bool CanCallPermissionWatcher::readsMembership(qint64 userId, qint64 roomId) const {
  if (roomId != m_roomId)
    return false;
  if (userId == requesterUserId())
    return true;
  // A change of the room's type comes as an event of the room, which every rule of it hears.
  const Room room = engine()->roomEngine()->findRoomByRoomId(m_roomId);
  // A room that is not found counts as one whose members matter: a needless evaluation does no
  // harm, a missed one would leave an old answer standing.
  return room.isNull() || room.roomType() != RoomType::Public;
}

// A call needs listening and talking together. In a Private room the other side must have both as
// well: if requester 5 is an active administrator and member 8 is not, and the server's basic
// private set denies talking, 5 passes with all rights granted but 8 fails, so the call is denied.
Permission CanCallPermissionWatcher::determinePermission() const {
  if (!canListenAndTalk(requesterUserId(), m_roomId, engine())) return Permission::denied();
  const Room room = engine()->roomEngine()->findRoomByRoomId(m_roomId);
  if (room.isNull()) return Permission::denied();
  if (room.roomType() == RoomType::Private) {
    const UserToRoomRelationSet members = engine()->userToRoomRelationEngine()->userToRoomRelationsByRoomId(m_roomId);
    // One member without both rights settles the answer, so the loop stops there. The requester is
    // skipped because his rights were tested at the top.
    for (const UserToRoomRelation& member : members) {
      if (member.userId() != requesterUserId() && !canListenAndTalk(member.userId(), m_roomId, engine()))
        return Permission::denied();
    }
  }
  return Permission::granted();
}

// --- CanUseIntercomPermissionWatcher

CanUseIntercomPermissionWatcher::CanUseIntercomPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                                 QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* CanUseIntercomPermissionWatcher::clone(QObject* parent) const {
  return new CanUseIntercomPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// The intercom is of use only with something to do in it, so the main right is not enough. With
// CanUseIntercom granted and all five functions denied the answer is denied; with recording alone
// granted it is granted.
Permission CanUseIntercomPermissionWatcher::determinePermission() const {
  const RoomPermissions permissions = roomPermissionsOf(requesterUserId(), m_roomId, engine());
  if (permissions.canUseIntercom() != PermissionState::Granted) return Permission::denied();
  for (const PermissionState& function :
       {permissions.canIntercomListen(), permissions.canIntercomTalk(), permissions.canIntercomWatchVideo(),
        permissions.canIntercomStreamVideo(), permissions.canRecordMeetings()}) {
    if (function == PermissionState::Granted) return Permission::granted();
  }
  return Permission::denied();
}

// --- CanSendNudgePermissionWatcher

CanSendNudgePermissionWatcher::CanSendNudgePermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                             QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* CanSendNudgePermissionWatcher::clone(QObject* parent) const {
  return new CanSendNudgePermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// The nudge right stands in no row of PermissionUtil's dependency table, so denying the intercom
// or the sending of messages leaves it as it is.
Permission CanSendNudgePermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canSendNudge());
}

// --- IntercomListenPermissionWatcher

IntercomListenPermissionWatcher::IntercomListenPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                                 QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* IntercomListenPermissionWatcher::clone(QObject* parent) const {
  return new IntercomListenPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// A denied CanUseIntercom shows up here as a denied listening right, through the dependency table,
// so the rule does not ask for both.
Permission IntercomListenPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canIntercomListen());
}

// --- IntercomTalkPermissionWatcher

IntercomTalkPermissionWatcher::IntercomTalkPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                             QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* IntercomTalkPermissionWatcher::clone(QObject* parent) const {
  return new IntercomTalkPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Talking and listening do not depend on each other: a requester may be granted one and denied the
// other. Only the call rule wants the pair.
Permission IntercomTalkPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canIntercomTalk());
}

// --- IntercomWatchVideoPermissionWatcher

IntercomWatchVideoPermissionWatcher::IntercomWatchVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                         Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* IntercomWatchVideoPermissionWatcher::clone(QObject* parent) const {
  return new IntercomWatchVideoPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Watching does not require the right to stream, nor the other way round; both fall when
// CanUseIntercom is denied.
Permission IntercomWatchVideoPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canIntercomWatchVideo());
}

// --- IntercomStreamVideoPermissionWatcher

IntercomStreamVideoPermissionWatcher::IntercomStreamVideoPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                           Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* IntercomStreamVideoPermissionWatcher::clone(QObject* parent) const {
  return new IntercomStreamVideoPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

Permission IntercomStreamVideoPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canIntercomStreamVideo());
}

// --- RecordVoiceMeetingsPermissionWatcher

RecordVoiceMeetingsPermissionWatcher::RecordVoiceMeetingsPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                           Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* RecordVoiceMeetingsPermissionWatcher::clone(QObject* parent) const {
  return new RecordVoiceMeetingsPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Recording hangs on CanUseIntercom like the four intercom functions, so it cannot stay granted
// where the intercom is denied.
Permission RecordVoiceMeetingsPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canRecordMeetings());
}

// --- ShareScreenPermissionWatcher

ShareScreenPermissionWatcher::ShareScreenPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                           QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* ShareScreenPermissionWatcher::clone(QObject* parent) const {
  return new ShareScreenPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Unlike the intercom video rights, screen sharing is in no dependency row, so it can be granted
// while CanUseIntercom is denied.
Permission ShareScreenPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).canShareScreen());
}

// --- UiCanSeeRoomSidebarPermissionWatcher

UiCanSeeRoomSidebarPermissionWatcher::UiCanSeeRoomSidebarPermissionWatcher(qint64 roomId, qint64 requesterUserId,
                                                                           Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* UiCanSeeRoomSidebarPermissionWatcher::clone(QObject* parent) const {
  return new UiCanSeeRoomSidebarPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Goes by membership as the other room rules do: a requester outside the room, or one whose user
// is not found, is denied.
Permission UiCanSeeRoomSidebarPermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).uiCanSeeRoomSidebar());
}

// --- UiCanSeeWhoReadTextMessagePermissionWatcher

UiCanSeeWhoReadTextMessagePermissionWatcher::UiCanSeeWhoReadTextMessagePermissionWatcher(
    qint64 roomId, bool inDiscussion, qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId), m_inDiscussion(inDiscussion) {
  refresh();
}

PermissionWatcher* UiCanSeeWhoReadTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new UiCanSeeWhoReadTextMessagePermissionWatcher(m_roomId, m_inDiscussion, requesterUserId(), engine(), parent);
}

// m_inDiscussion selects which of two states is read, so one watcher answers for the main thread
// or for discussions, not for both. A view that shows both needs two watchers.
Permission UiCanSeeWhoReadTextMessagePermissionWatcher::determinePermission() const {
  return grantedIf(roomPermissionsOf(requesterUserId(), m_roomId, engine()).uiCanSeeWhoReadTextMessage(m_inDiscussion));
}

// --- UiCanSeeMeetingBoardPermissionWatcher

UiCanSeeMeetingBoardPermissionWatcher::UiCanSeeMeetingBoardPermissionWatcher(qint64 requesterUserId, Engine* engine,
                                                                             QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent) {
  refresh();
}

PermissionWatcher* UiCanSeeMeetingBoardPermissionWatcher::clone(QObject* parent) const {
  return new UiCanSeeMeetingBoardPermissionWatcher(requesterUserId(), engine(), parent);
}

// A global right, so no room or membership is read. Being an administrator gives nothing by itself
// here: the answer comes from the server's basic global set and the user's personal one.
Permission UiCanSeeMeetingBoardPermissionWatcher::determinePermission() const {
  return grantedIf(PermissionUtil::finalPersonalGlobalPermissions(requesterUserId(), engine()).uiCanSeeMeetingBoard());
}

// --- UiCanSeeTaskBoardPermissionWatcher

UiCanSeeTaskBoardPermissionWatcher::UiCanSeeTaskBoardPermissionWatcher(qint64 requesterUserId, Engine* engine,
                                                                       QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent) {
  refresh();
}

PermissionWatcher* UiCanSeeTaskBoardPermissionWatcher::clone(QObject* parent) const {
  return new UiCanSeeTaskBoardPermissionWatcher(requesterUserId(), engine(), parent);
}

// Reads the requester's user and the server's basic global set, which is what dataRead() of this
// class declares. A rule that came to read rooms or memberships would need a wider dataRead(), or
// events about them would be dropped before reaching it.
Permission UiCanSeeTaskBoardPermissionWatcher::determinePermission() const {
  return grantedIf(PermissionUtil::finalPersonalGlobalPermissions(requesterUserId(), engine()).uiCanSeeTaskBoard());
}
