/*
 * Handles requests that administer user records: status, admin role, name, forced password change,
 * web token renewal, profile fields and bulk import. Apart from the token renewal, a request
 * passes a chain of checks that fills a ResponseError, and the changes are made only while that
 * error is unset. A user lives in two places that must stay in step: the record in m_store, and
 * the login account in m_directory, which is looked up by user name. A changed record is stored
 * and announced to the stored users first, then the requester gets the reply; a refused request
 * changes nothing but is still answered.
 */
#include "tests/peer/impl/PeerUserAdministration.h"

#include <QRandomGenerator>

#include "model_types/UserToRoomRelation.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/ForceUserToChangeItsPasswordRequest.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/RenewWebApiAccessTokenRequest.h"
#include "protocol/RenewWebApiAccessTokenResponse.h"
#include "protocol/ImportUsersRequest.h"
#include "protocol/ImportUsersResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserAdminRoleRequest.h"
#include "protocol/SetUserAdminRoleResponse.h"
#include "protocol/SetUserNameRequest.h"
#include "protocol/SetUserNameResponse.h"
#include "protocol/SetUserProfileFieldsRequest.h"
#include "protocol/SetUserProfileFieldsResponse.h"
#include "protocol/SetUserStatusRequest.h"
#include "protocol/SetUserStatusResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerDirectory.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

// The lambdas capture this, so the object must outlive every copy of the returned table. Each
// message type has to stand beside the method that unpacks that same request class.
QList<std::pair<short, PeerUserAdministration::Handler>> PeerUserAdministration::handlers() {
  return {
      {NetworkMessageType::SetUserStatusRequest,
       [this](PeerLink& link, const NetworkMessage& message) { setUserStatus(link, message); }},
      {NetworkMessageType::SetUserAdminRoleRequest,
       [this](PeerLink& link, const NetworkMessage& message) { setUserAdminRole(link, message); }},
      {NetworkMessageType::SetUserNameRequest,
       [this](PeerLink& link, const NetworkMessage& message) { setUserName(link, message); }},
      {NetworkMessageType::ForceUserToChangeItsPasswordRequest,
       [this](PeerLink& link, const NetworkMessage& message) { forceUserToChangeItsPassword(link, message); }},
      {NetworkMessageType::RenewWebApiAccessTokenRequest,
       [this](PeerLink& link, const NetworkMessage& message) { renewWebApiAccessToken(link, message); }},
      {NetworkMessageType::SetUserProfileFieldsRequest,
       [this](PeerLink& link, const NetworkMessage& message) { setUserProfileFields(link, message); }},
      {NetworkMessageType::ImportUsersRequest,
       [this](PeerLink& link, const NetworkMessage& message) { importUsers(link, message); }},
  };
}

// Reads the stored record on each call, so a role or status change counts from the requester's
// next request, without a new login. An id with no record gives false, and so does an
// administrator whose status is anything but Active.
bool PeerUserAdministration::isActiveAdmin(qint64 userId) const {
  const User user = m_store->user(userId);
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

// Goes through the stored users whatever their status, the requester included. The event names no
// changed user, so it suits any change of the records.
void PeerUserAdministration::announceToEveryone() {
  const DataSyncRequiredEvent event(false);
  for (const User& user : m_store->users()) m_sender(user.userId(), event);
}

// Callers pass the record with its old last-modified time; the new time is set here and always
// moves forward, even when the clock has not. With an old time of 1000, a clock at 1000 or 990
// gives 1001, and a clock at 1500 gives 1500.
void PeerUserAdministration::storeAndAnnounce(const User& user) {
  m_store->putUser(User(user.userId(), user.userName(), QString(), user.status(), user.isAdmin(), user.properties(),
                        user.createdUtcMillis(), qMax(m_store->now(), user.lastModifiedUtcMillis() + 1)));
  announceToEveryone();
}

void PeerUserAdministration::setUserStatus(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserStatusRequest>(message, [&](const SetUserStatusRequest& request) {
    const User target = m_store->user(request.userId());
    ResponseError error;
    // The first failing check decides the error, so a requester without rights gets the same
    // answer whether or not the target exists. The null check must come before the transition
    // check, which reads the target's status. Barring changes to oneself here and in
    // setUserAdminRole means neither request can remove the last active administrator, since the
    // requester remains one.
    if (!isActiveAdmin(link.userId()))
      error = clientError(QStringLiteral("Admin rights required"));
    else if (request.userId() == link.userId())
      error = clientError(QStringLiteral("You can't set user status for yourself."));
    else if (target.isNull())
      error = clientError(QStringLiteral("User not found."));
    else if (!target.status().isTransitionAllowed(request.userStatus().value()))
      error = clientError(QStringLiteral("Wrong user status transition."));
    if (!error.hasError()) {
      storeAndAnnounce(User(target.userId(), target.userName(), QString(), request.userStatus(), target.isAdmin(),
                            target.properties(), target.createdUtcMillis(), target.lastModifiedUtcMillis()));
      // A suspended account may no longer log in.
      for (PeerAccount account : m_directory->accounts()) {
        if (account.userId != target.userId()) continue;
        // Any status but Active closes the login, and a later return to Active opens it again. The
        // loop works on a copy, so the change counts only once addAccount has put it back.
        account.isActive = request.userStatus() == UserStatus::Active;
        m_directory->addAccount(account);
      }
    }
    m_replies->reply(link, SetUserStatusResponse(request.requestId(), error));
  });
}

void PeerUserAdministration::setUserAdminRole(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserAdminRoleRequest>(message, [&](const SetUserAdminRoleRequest& request) {
    const User target = m_store->user(request.userId());
    ResponseError error;
    if (!isActiveAdmin(link.userId()))
      error = clientError(QStringLiteral("Admin rights required"));
    else if (request.userId() == link.userId())
      error = clientError(QStringLiteral("You can't enable or disable the admin role for yourself."));
    else if (target.isNull())
      error = clientError(QStringLiteral("User not found."));
    // Only the record changes: admin rights are checked against m_store, so the login account
    // needs no update.
    if (!error.hasError()) {
      storeAndAnnounce(User(target.userId(), target.userName(), QString(), target.status(), request.isAdmin(),
                            target.properties(), target.createdUtcMillis(), target.lastModifiedUtcMillis()));
    }
    m_replies->reply(link, SetUserAdminRoleResponse(request.requestId(), error));
  });
}

// The account keeps its password under the new name.
void PeerUserAdministration::setUserName(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserNameRequest>(message, [&](const SetUserNameRequest& request) {
    const User target = m_store->user(request.userId());
    bool isTaken = false;
    // The comparison is exact and case-sensitive, and it includes the target itself, so renaming a
    // user to the present name is refused as taken.
    for (const User& user : m_store->users()) isTaken = isTaken || user.userName() == request.userName();
    ResponseError error;
    // A refusal waiting for this request type goes out with its own error before any check is
    // made, and nothing is stored.
    if (m_replies->takeRefusal(NetworkMessageType::SetUserNameRequest, &error)) {
      m_replies->reply(link, SetUserNameResponse(request.requestId(), error, request.userId()));
      return;
    }
    if (!isActiveAdmin(link.userId()))
      error = clientError(QStringLiteral("Admin rights required"));
    else if (target.isNull())
      error = clientError(QStringLiteral("User not found."));
    else if (request.userName().isEmpty() || isTaken)
      error = clientError(QStringLiteral("The username is already taken."));
    if (!error.hasError()) {
      if (const PeerAccount* account = m_directory->account(target.userName())) {
        // Copied before the removal, because the pointer refers to the directory's own entry.
        // Accounts are looked up by name, so without the removal the old name would still find
        // one. A user without an account just has the record renamed.
        PeerAccount renamed = *account;
        m_directory->removeAccount(target.userName());
        renamed.userName = request.userName();
        m_directory->addAccount(renamed);
      }
      storeAndAnnounce(User(target.userId(), request.userName(), QString(), target.status(), target.isAdmin(),
                            target.properties(), target.createdUtcMillis(), target.lastModifiedUtcMillis()));
    }
    m_replies->reply(link, SetUserNameResponse(request.requestId(), error, request.userId()));
  });
}

// A fresh temporary password becomes the account's, and its owner must change it at the next login.
void PeerUserAdministration::forceUserToChangeItsPassword(PeerLink& link, const NetworkMessage& message) {
  withMessage<ForceUserToChangeItsPasswordRequest>(message, [&](const ForceUserToChangeItsPasswordRequest& request) {
    const User target = m_store->user(request.userId());
    ResponseError error;
    if (m_replies->takeRefusal(NetworkMessageType::ForceUserToChangeItsPasswordRequest, &error)) {
      m_replies->reply(link, ForceUserToChangeItsPasswordResponse(request.requestId(), error, request.userId(), {}));
      return;
    }
    // Both cases share one error text: missing admin rights, and an administrator naming their own
    // account.
    if (!isActiveAdmin(link.userId()) || request.userId() == link.userId())
      error = clientError(QStringLiteral("Access denied."));
    else if (target.isNull())
      error = clientError(QStringLiteral("User not found."));
    // Declared outside the branch because the reply carries it; it stays empty when the request is
    // refused.
    QString temporaryPassword;
    if (!error.hasError()) {
      // The random number is written in base 36 without padding, so the length varies: 35 would
      // give "Tmp-z" and 36 "Tmp-10".
      temporaryPassword = QStringLiteral("Tmp-%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
      if (const PeerAccount* account = m_directory->account(target.userName())) {
        PeerAccount changed = *account;
        changed.password = temporaryPassword;
        m_directory->addAccount(changed);
      }
      // Works on a copy of the stored properties, so that setting the one flag keeps all the
      // others.
      UserProperties properties = target.properties();
      properties.setIsUserForcedToChangeItsPassword(true);
      storeAndAnnounce(User(target.userId(), target.userName(), QString(), target.status(), target.isAdmin(),
                            properties, target.createdUtcMillis(), target.lastModifiedUtcMillis()));
    }
    m_replies->reply(link, ForceUserToChangeItsPasswordResponse(request.requestId(), error, request.userId(),
                                                                temporaryPassword));
  });
}

// The answer carries no error on the wire: a refusal is an empty token.
void PeerUserAdministration::renewWebApiAccessToken(PeerLink& link, const NetworkMessage& message) {
  withMessage<RenewWebApiAccessTokenRequest>(message, [&](const RenewWebApiAccessTokenRequest& request) {
    QByteArray token;
    // Users may renew their own token without admin rights; renewing somebody else's takes an
    // active administrator.
    if (isActiveAdmin(link.userId()) || request.targetUserId() == link.userId()) {
      token.resize(24);
      // The bound is exclusive, so a byte can take any value from 0 to 255. The token is binary
      // data, not text, and may contain zero bytes.
      for (char& byte : token) byte = char(QRandomGenerator::global()->bounded(256));
    }
    m_replies->reply(link, RenewWebApiAccessTokenResponse(request.requestId(), token));
  });
}

// The whole property set replaces the stored one; users edit their own, administrators anybody's.
void PeerUserAdministration::setUserProfileFields(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserProfileFieldsRequest>(message, [&](const SetUserProfileFieldsRequest& request) {
    const User target = m_store->user(request.userId());
    ResponseError error;
    // The own-id test comes first, so editing one's own fields never depends on admin rights.
    if (request.userId() != link.userId() && !isActiveAdmin(link.userId()))
      error = clientError(QStringLiteral("Access denied."));
    else if (target.isNull())
      error = clientError(QStringLiteral("User not found."));
    if (!error.hasError()) {
      storeAndAnnounce(User(target.userId(), target.userName(), QString(), target.status(), target.isAdmin(),
                            request.userProfileFields(), target.createdUtcMillis(), target.lastModifiedUtcMillis()));
    }
    m_replies->reply(link, SetUserProfileFieldsResponse(request.requestId(), error));
  });
}

// All or nothing: a user name that exists already, or repeats in the request, is left untouched;
// an empty one refuses the whole import.
void PeerUserAdministration::importUsers(PeerLink& link, const NetworkMessage& message) {
  withMessage<ImportUsersRequest>(message, [&](const ImportUsersRequest& request) {
    ResponseError error;
    if (!isActiveAdmin(link.userId())) error = clientError(QStringLiteral("Admin rights required"));
    for (const UserToImport& record : request.usersToImport()) {
      // All records are checked before the first is stored, so a bad last one leaves nothing half
      // imported. The hasError test keeps the first error, so missing admin rights are not
      // overwritten by a bad record. A name made only of spaces counts as empty.
      if (!error.hasError() && (record.isNull() || record.userName().trimmed().isEmpty()))
        error = clientError(QStringLiteral("A user without a user name cannot be imported."));
    }
    if (!error.hasError()) {
      // Starts with the stored names and grows with each import. With ann stored and a request for
      // ann, bob, bob, only the first bob is added.
      QSet<QString> taken;
      for (const User& user : m_store->users()) taken.insert(user.userName());
      for (const UserToImport& record : request.usersToImport()) {
        // The whole record is skipped: an existing user keeps their password, status and rooms,
        // and the reply reports no error for it.
        if (taken.contains(record.userName())) continue;
        taken.insert(record.userName());
        // This one id ties together the record, the login account and the room memberships.
        const qint64 userId = m_store->nextId();
        m_store->putUser(User(userId, record.userName(), QString(), record.userStatus(), record.isAdmin(),
                              record.properties(), m_store->now(), m_store->now()));
        m_directory->addAccount(PeerAccount{record.userName(), record.password(), userId,
                                            record.userStatus() == UserStatus::Active, std::nullopt});
        for (const long long roomId : record.regularInRooms()) {
          // Unknown rooms are passed over without an error, and the user is still imported.
          if (m_store->hasRoom(roomId))
            m_store->putMembership(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
        }
      }
      // Announced once, after the whole batch is stored, instead of once per user through
      // storeAndAnnounce. The users just imported are among the recipients.
      announceToEveryone();
    }
    m_replies->reply(link, ImportUsersResponse(request.requestId(), error));
  });
}

}  // namespace peer_impl
