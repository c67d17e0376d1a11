/*
 * Answers the permission, account and membership requests of administrators and moderators, and
 * offers three direct setters that need no request. A handler unpacks its message with
 * withMessage, checks the user behind the link, writes to the store, replies on that link and then
 * announces the change. The store is written first so that a client that syncs on the announcement
 * finds the new state. Basic permissions go out in full through m_broadcast. Other changes only
 * name the users concerned, who are told that a data sync is required.
 */
#include "tests/peer/impl/PeerAdministration.h"

#include "protocol/AddUserToPublicRoomsRequest.h"
#include "protocol/AddUserToPublicRoomsResponse.h"
#include "protocol/BasicGlobalPermissionsChangedEvent.h"
#include "protocol/BasicPrivateRoomPermissionsChangedEvent.h"
#include "protocol/BasicPublicRoomPermissionsChangedEvent.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/CreateUserResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetBasicGlobalPermissionsRequest.h"
#include "protocol/SetBasicGlobalPermissionsResponse.h"
#include "protocol/SetBasicPrivateRoomPermissionsRequest.h"
#include "protocol/SetBasicPrivateRoomPermissionsResponse.h"
#include "protocol/SetBasicPublicRoomPermissionsRequest.h"
#include "protocol/SetBasicPublicRoomPermissionsResponse.h"
#include "protocol/SetPersonalGlobalPermissionsRequest.h"
#include "protocol/SetPersonalGlobalPermissionsResponse.h"
#include "protocol/SetPersonalRoomPermissionsRequest.h"
#include "protocol/SetPersonalRoomPermissionsResponse.h"
#include "protocol/SetRoomLevelPermissionsRequest.h"
#include "protocol/SetRoomLevelPermissionsResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerDirectory.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

// A default-constructed ResponseError carries no error and so marks a response as successful.
const ResponseError kAdministrationNoError;

ResponseError adminRightsRequired() { return clientError(QStringLiteral("Admin rights required")); }
ResponseError moderatorRightsRequired() { return clientError(QStringLiteral("Moderator or admin rights required")); }

}  // namespace

// The returned handlers hold this object's address, so the object must outlive them and stay where
// it is.
QList<std::pair<short, PeerAdministration::Handler>> PeerAdministration::handlers() {
  using T = NetworkMessageType;
  // Wraps a member function as a plain callable. The inner lambda copies this and the member
  // pointer, so it stays usable after handlers() returns and this local is gone.
  const auto bind = [this](void (PeerAdministration::*method)(PeerLink&, const NetworkMessage&)) {
    return [this, method](PeerLink& link, const NetworkMessage& message) { (this->*method)(link, message); };
  };
  return {
      {T::SetBasicGlobalPermissionsRequest, bind(&PeerAdministration::setBasicGlobalPermissions)},
      {T::SetPersonalGlobalPermissionsRequest, bind(&PeerAdministration::setPersonalGlobalPermissions)},
      {T::SetBasicPublicRoomPermissionsRequest, bind(&PeerAdministration::setBasicPublicRoomPermissions)},
      {T::SetBasicPrivateRoomPermissionsRequest, bind(&PeerAdministration::setBasicPrivateRoomPermissions)},
      {T::SetSpecificRoomPermissionsRequest, bind(&PeerAdministration::setSpecificRoomPermissions)},
      {T::SetPersonalRoomPermissionsRequest, bind(&PeerAdministration::setPersonalRoomPermissions)},
      {T::CreateUserRequest, bind(&PeerAdministration::createUser)},
      {T::AddUserToPublicRoomsRequest, bind(&PeerAdministration::addUserToPublicRooms)},
  };
}

// The user is read from the store on each request, so a right withdrawn through setUserAdmin or
// setUserStatus is gone at the next request, even on a link that is already open.
bool PeerAdministration::isActiveAdmin(qint64 userId) const {
  const User user = m_store->user(userId);
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

// Being an administrator does not replace membership: an administrator outside the room is
// refused, and so is a moderator of a room that is not public. The order matters, as the
// membership is read only once isMember has confirmed it.
bool PeerAdministration::mayModerate(qint64 userId, qint64 roomId) const {
  const User user = m_store->user(userId);
  if (user.isNull() || user.status() != UserStatus::Active) return false;
  const Room room = m_store->room(roomId);
  if (room.isNull() || room.roomType() != RoomType::Public || !m_store->isMember(userId, roomId)) return false;
  return m_store->membership(userId, roomId).properties().isModerator() || user.isAdmin();
}

// Passes on ids alone, not what changed. Call it after the store has been written.
void PeerAdministration::announceToAll(const FlatSet<qint64>& concerned) { m_announceDataSyncRequired(concerned); }

// Rebuilds the whole user with one flag replaced. An unknown id returns false with nothing stored
// or announced; setting the value already held still stores and announces.
bool PeerAdministration::setUserAdmin(qint64 userId, bool isAdmin) {
  const User user = m_store->user(userId);
  if (user.isNull()) return false;
  // The last-modified time must grow with each change, even for two within one millisecond or when
  // the clock lags behind. With a last change at 5000, a clock at 5000 or 4000 gives 5001, and a
  // clock at 9000 gives 9000.
  m_store->putUser(User(user.userId(), user.userName(), QString(), user.status(), isAdmin, user.properties(),
                        user.createdUtcMillis(), qMax(m_store->now(), user.lastModifiedUtcMillis() + 1)));
  announceToAll({userId});
  return true;
}

// Works like setUserAdmin. With any status but Active the user fails isActiveAdmin and mayModerate
// from the next request on, though the admin flag itself is kept.
bool PeerAdministration::setUserStatus(qint64 userId, const UserStatus& status) {
  const User user = m_store->user(userId);
  if (user.isNull()) return false;
  m_store->putUser(User(user.userId(), user.userName(), QString(), status, user.isAdmin(), user.properties(),
                        user.createdUtcMillis(), qMax(m_store->now(), user.lastModifiedUtcMillis() + 1)));
  announceToAll({userId});
  return true;
}

// Starts from the stored properties, so personal room permissions given earlier survive the change
// of the flag. Returns false for someone outside the room, which keeps this from creating a
// membership.
bool PeerAdministration::setModerator(qint64 userId, qint64 roomId, bool isModerator) {
  if (!m_store->isMember(userId, roomId)) return false;
  UserToRoomRelation relation = m_store->membership(userId, roomId);
  UserToRoomRelationProperties properties = relation.properties();
  properties.setModerator(isModerator);
  m_store->putMembership(UserToRoomRelation(userId, roomId, properties));
  // A relation is built without a time of its own, so each membership write in this code is
  // followed by a touch of the room.
  m_store->touchRoom(roomId);
  announceToAll(m_store->memberIds(roomId));
  return true;
}

void PeerAdministration::setBasicGlobalPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetBasicGlobalPermissionsRequest>(message, [&](const SetBasicGlobalPermissionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetBasicGlobalPermissionsResponse(request.requestId(), adminRightsRequired()));
      return;
    }
    m_store->setBasicGlobalPermissions(request.basicGlobalPermissions());
    m_replies->reply(link, SetBasicGlobalPermissionsResponse(request.requestId(), kAdministrationNoError));
    // The event carries the new permissions themselves, unlike the sync announcements, which only
    // name users.
    m_broadcast(BasicGlobalPermissionsChangedEvent(request.basicGlobalPermissions()));
  });
}

void PeerAdministration::setPersonalGlobalPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetPersonalGlobalPermissionsRequest>(message, [&](const SetPersonalGlobalPermissionsRequest& request) {
    // An unknown target user gets the same error as a missing right, so the requester cannot tell
    // the two cases apart.
    if (!isActiveAdmin(link.userId()) || !m_store->hasUser(request.userId())) {
      m_replies->reply(link, SetPersonalGlobalPermissionsResponse(request.requestId(), adminRightsRequired()));
      return;
    }
    const User user = m_store->user(request.userId());
    // Works on the stored properties so that everything but the personal global permissions stays
    // as it was.
    UserProperties properties = user.properties();
    properties.setPersonalGlobalPermissions(request.personalGlobalPermissions());
    m_store->putUser(User(user.userId(), user.userName(), QString(), user.status(), user.isAdmin(), properties,
                          user.createdUtcMillis(), qMax(m_store->now(), user.lastModifiedUtcMillis() + 1)));
    m_replies->reply(link, SetPersonalGlobalPermissionsResponse(request.requestId(), kAdministrationNoError));
    // Only the user whose permissions changed is announced; the requester has the response.
    announceToAll({request.userId()});
  });
}

void PeerAdministration::setBasicPublicRoomPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetBasicPublicRoomPermissionsRequest>(message, [&](const SetBasicPublicRoomPermissionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetBasicPublicRoomPermissionsResponse(request.requestId(), adminRightsRequired()));
      return;
    }
    // Replaces one setting common to the public rooms. No room is written here, so permissions set
    // for a single room or member are left alone.
    m_store->setBasicPublicRoomPermissions(request.basicPublicRoomPermissions());
    m_replies->reply(link, SetBasicPublicRoomPermissionsResponse(request.requestId(), kAdministrationNoError));
    m_broadcast(BasicPublicRoomPermissionsChangedEvent(request.basicPublicRoomPermissions()));
  });
}

// The two room handlers below go through mayModerate, which refuses rooms that are not public, so
// room permissions for private rooms change only here, for all of them at once.
void PeerAdministration::setBasicPrivateRoomPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetBasicPrivateRoomPermissionsRequest>(message, [&](const SetBasicPrivateRoomPermissionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetBasicPrivateRoomPermissionsResponse(request.requestId(), adminRightsRequired()));
      return;
    }
    m_store->setBasicPrivateRoomPermissions(request.basicPrivateRoomPermissions());
    m_replies->reply(link, SetBasicPrivateRoomPermissionsResponse(request.requestId(), kAdministrationNoError));
    m_broadcast(BasicPrivateRoomPermissionsChangedEvent(request.basicPrivateRoomPermissions()));
  });
}

void PeerAdministration::setSpecificRoomPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetSpecificRoomPermissionsRequest>(message, [&](const SetSpecificRoomPermissionsRequest& request) {
    if (!mayModerate(link.userId(), request.roomId())) {
      m_replies->reply(link, SetSpecificRoomPermissionsResponse(request.requestId(), moderatorRightsRequired()));
      return;
    }
    const Room room = m_store->room(request.roomId());
    RoomProperties properties = room.properties();
    properties.setSpecificRoomPermissions(request.specificRoomPermissions());
    // Type, name and creation time are carried over; the last-modified time grows by at least 1,
    // as it does for users.
    m_store->putRoom(Room(room.roomId(), room.roomType(), room.roomName(), properties, room.createdUtcMillis(),
                          qMax(m_store->now(), room.lastModifiedUtcMillis() + 1)));
    m_replies->reply(link, SetSpecificRoomPermissionsResponse(request.requestId(), kAdministrationNoError));
    // The requester is among those announced, since mayModerate lets only members through.
    announceToAll(m_store->memberIds(request.roomId()));
  });
}

void PeerAdministration::setPersonalRoomPermissions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetPersonalRoomPermissionsRequest>(message, [&](const SetPersonalRoomPermissionsRequest& request) {
    // The target must be a member as well; otherwise the write below would store a membership for
    // someone outside the room.
    if (!mayModerate(link.userId(), request.roomId()) || !m_store->isMember(request.userId(), request.roomId())) {
      m_replies->reply(link, SetPersonalRoomPermissionsResponse(request.requestId(), moderatorRightsRequired()));
      return;
    }
    // The stored properties also hold the moderator flag, which has to survive this change.
    UserToRoomRelationProperties properties = m_store->membership(request.userId(), request.roomId()).properties();
    properties.setPersonalRoomPermissions(request.personalRoomPermissions());
    m_store->putMembership(UserToRoomRelation(request.userId(), request.roomId(), properties));
    m_store->touchRoom(request.roomId());
    m_replies->reply(link, SetPersonalRoomPermissionsResponse(request.requestId(), kAdministrationNoError));
    announceToAll(m_store->memberIds(request.roomId()));
  });
}

void PeerAdministration::createUser(PeerLink& link, const NetworkMessage& message) {
  withMessage<CreateUserRequest>(message, [&](const CreateUserRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, CreateUserResponse(request.requestId(), adminRightsRequired(), User()));
      return;
    }
    const QString userName = request.userName();
    // A name counts as taken if either an account or a stored user has it, because a user can be
    // in the store without an account. The comparison with stored users is exact, so Anna and anna
    // differ there.
    bool isTaken = m_directory->account(userName) != nullptr;
    for (const User& user : m_store->users()) isTaken = isTaken || user.userName() == userName;
    // An empty name or password is refused along with a taken name, before an id is drawn from the
    // store.
    if (userName.isEmpty() || request.password().isEmpty() || isTaken) {
      m_replies->reply(link, CreateUserResponse(request.requestId(),
                                                clientError(QStringLiteral("The user name is already taken.")), User()));
      return;
    }
    const qint64 userId = m_store->nextId();
    const qint64 time = m_store->now();
    // A new user starts active, without admin rights, and with equal creation and last-modified
    // times.
    const User user(userId, userName, QString(), UserStatus::Active, false, request.userProperties(), time, time);
    m_store->putUser(user);
    // The account repeats the user's id, which ties the name and password used for login to the
    // stored user.
    PeerAccount account;
    account.userName = userName;
    account.password = request.password();
    account.userId = userId;
    m_directory->addAccount(account);
    m_replies->reply(link, CreateUserResponse(request.requestId(), kAdministrationNoError, user));
    // Only the administrator who made the user is announced. The new user belongs to no room yet;
    // addUserToPublicRooms handles that separately.
    announceToAll({link.userId()});
  });
}

// Rooms that are unknown or not public are skipped without an error, and the response lists the
// rest. For rooms 7 (public), 8 (private) and 9 (public, already joined) it lists 7 and 9.
void PeerAdministration::addUserToPublicRooms(PeerLink& link, const NetworkMessage& message) {
  withMessage<AddUserToPublicRoomsRequest>(message, [&](const AddUserToPublicRoomsRequest& request) {
    if (!isActiveAdmin(link.userId()) || !m_store->hasUser(request.userId())) {
      m_replies->reply(link, AddUserToPublicRoomsResponse(request.requestId(), adminRightsRequired()));
      return;
    }
    QList<long long> added;
    // The user is in the set from the start and so is announced even when no room qualifies.
    FlatSet<qint64> concerned{request.userId()};
    for (const long long roomId : request.roomIds()) {
      const Room room = m_store->room(roomId);
      if (room.isNull() || room.roomType() != RoomType::Public) continue;
      // An existing membership is not rewritten, as the default properties would wipe its
      // moderator flag and personal permissions. The room still counts as added.
      if (!m_store->isMember(request.userId(), roomId)) {
        m_store->putMembership(UserToRoomRelation(request.userId(), roomId, UserToRoomRelationProperties()));
        m_store->touchRoom(roomId);
      }
      added.append(roomId);
      // Read after the membership is stored. Someone who shares several of the rooms is collected
      // in one set and announced in a single call.
      for (const qint64 memberId : m_store->memberIds(roomId)) concerned.insert(memberId);
    }
    m_replies->reply(link, AddUserToPublicRoomsResponse(request.requestId(), kAdministrationNoError, added));
    announceToAll(concerned);
  });
}

}  // namespace peer_impl
