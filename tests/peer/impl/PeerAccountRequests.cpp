/*
 * Answers requests to change a password and to register a new user, with one handler list for each
 * group. Registration is a chain held together by the outbox: sending a code appends a mail, and
 * the later check and the registration itself look that mail up. An account lives in two places,
 * the directory with its password and the store with its user, so registering and changing a
 * password both update the two. The answers go out through the shared replies object.
 */
#include "tests/peer/impl/PeerAccountRequests.h"

#include <QRandomGenerator>

#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "protocol/CheckEmailAddressVerificationCodeRequest.h"
#include "protocol/CheckEmailAddressVerificationCodeResponse.h"
#include "protocol/IsUserNameAvailableRequest.h"
#include "protocol/IsUserNameAvailableResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ResponseError.h"
#include "protocol/ResponseErrorCode.h"
#include "protocol/SendEmailAddressVerificationCodeRequest.h"
#include "protocol/SendEmailAddressVerificationCodeResponse.h"
#include "protocol/SetUserPasswordRequest.h"
#include "protocol/SetUserPasswordResponse.h"
#include "protocol/UserSelfRegistrationRequest.h"
#include "protocol/UserSelfRegistrationRequirementsRequest.h"
#include "protocol/UserSelfRegistrationRequirementsResponse.h"
#include "protocol/UserSelfRegistrationResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerDirectory.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

// Gives null when the message is of another class than its type number promises; the handlers then
// return without answering.
template <typename Message>
const Message* peerAccountRequestAs(const NetworkMessage& message) {
  return dynamic_cast<const Message*>(&message);
}

// The directory looks accounts up by name, so an id has to be searched for. The pointer returned
// comes from the directory's own lookup and not from the loop variable, so it does not depend on
// how accounts() hands out its list. An unknown id gives null.
const PeerAccount* peerAccountOfUser(const PeerDirectory& directory, qint64 userId) {
  for (const PeerAccount& account : directory.accounts()) {
    if (account.userId == userId) return directory.account(account.userName);
  }
  return nullptr;
}

}  // namespace

QList<std::pair<short, PeerAccountRequests::Handler>> PeerAccountRequests::handlers() {
  // The handlers capture this object by pointer, so it must outlive every copy of the list.
  return {{NetworkMessageType::SetUserPasswordRequest,
           [this](PeerLink& link, const NetworkMessage& message) { setUserPassword(link, message); }}};
}

QList<std::pair<short, PeerAccountRequests::Handler>> PeerAccountRequests::loginlessHandlers() {
  return {
      {NetworkMessageType::UserSelfRegistrationRequirementsRequest,
       [this](PeerLink& link, const NetworkMessage& message) {
         if (const auto* request = peerAccountRequestAs<UserSelfRegistrationRequirementsRequest>(message))
           m_replies->reply(link, UserSelfRegistrationRequirementsResponse(
                                      request->requestId(), m_isSelfRegistrationEnabled, m_isEmailVerificationRequired));
       }},
      {NetworkMessageType::IsUserNameAvailableRequest,
       [this](PeerLink& link, const NetworkMessage& message) {
         if (const auto* request = peerAccountRequestAs<IsUserNameAvailableRequest>(message))
           m_replies->reply(link, IsUserNameAvailableResponse(request->requestId(), !isUserNameTaken(request->userName())));
       }},
      {NetworkMessageType::SendEmailAddressVerificationCodeRequest,
       [this](PeerLink& link, const NetworkMessage& message) { sendVerificationCode(link, message); }},
      {NetworkMessageType::CheckEmailAddressVerificationCodeRequest,
       [this](PeerLink& link, const NetworkMessage& message) { checkVerificationCode(link, message); }},
      {NetworkMessageType::UserSelfRegistrationRequest,
       [this](PeerLink& link, const NetworkMessage& message) { registerUser(link, message); }},
  };
}

// Writes the user back with the flag changed and the other properties kept.
void PeerAccountRequests::setUserForcedToChangePassword(qint64 userId, bool forced) {
  const User user = m_store->user(userId);
  UserProperties properties = user.properties();
  properties.setIsUserForcedToChangeItsPassword(forced);
  const qint64 now = m_store->now();
  // The modification time must grow with every change, even within one millisecond or when the
  // clock lags: with a last change at 1000, a clock at 1000 gives 1001 and a clock at 1500 gives
  // 1500.
  m_store->putUser(User(user.userId(), user.userName(), QString(), user.status(), user.isAdmin(), properties,
                        user.createdUtcMillis(), qMax(now, user.lastModifiedUtcMillis() + 1)));
}

// The current password must be the account's; a new password equal to it, or empty, is refused.
void PeerAccountRequests::setUserPassword(PeerLink& link, const NetworkMessage& message) {
  const auto* request = peerAccountRequestAs<SetUserPasswordRequest>(message);
  if (!request) return;
  // An active administrator sets anybody's password without knowing the current one.
  const User requester = m_store->user(link.userId());
  const bool isActiveAdmin = requester.isAdmin() && requester.status() == UserStatus::Active;
  const PeerAccount* account = peerAccountOfUser(*m_directory, request->userId());
  ResponseError error;
  // A refusal prepared for this request type wins over the checks below and leaves the password as
  // it was.
  if (m_replies->takeRefusal(NetworkMessageType::SetUserPasswordRequest, &error)) {
    m_replies->reply(link, SetUserPasswordResponse(request->requestId(), error, request->userId()));
    return;
  }
  // The null test comes first because the later branches read the account. An unknown user and
  // somebody else's account get the same answer. An active administrator skips the current
  // password but, like anyone else, cannot set an empty or unchanged one.
  if (!account || (request->userId() != link.userId() && !isActiveAdmin))
    error = ResponseError(ResponseErrorCode::ClientError, QStringLiteral("Access denied."));
  else if (!isActiveAdmin && request->currentPassword() != account->password)
    error = ResponseError(QStringLiteral("The current password is wrong."));
  else if (request->newPassword().isEmpty() || request->newPassword() == account->password)
    error = ResponseError(QStringLiteral("The new password must differ from the current one."));
  if (!error.hasError()) {
    // Works on a copy, so the account's other fields carry over and nothing below needs the old
    // pointer once the directory has changed.
    PeerAccount changed = *account;
    changed.password = request->newPassword();
    m_directory->addAccount(changed);
    // A successful change also lifts the demand for a new password, even when an administrator
    // made the change for the user.
    setUserForcedToChangePassword(changed.userId, false);
  }
  m_replies->reply(link, SetUserPasswordResponse(request->requestId(), error, request->userId()));
}

void PeerAccountRequests::sendVerificationCode(PeerLink& link, const NetworkMessage& message) {
  const auto* request = peerAccountRequestAs<SendEmailAddressVerificationCodeRequest>(message);
  if (!request) return;
  // The first check that fails decides the answer, and a code is made only when all of them pass.
  SendEmailAddressVerificationCodeError error = SendEmailAddressVerificationCodeError::NoError;
  QString errorString;
  if (!m_isSelfRegistrationEnabled) {
    error = SendEmailAddressVerificationCodeError::UserSelfRegistrationDisabled;
    errorString = QStringLiteral("Self-registration is disabled.");
  } else if (isUserNameTaken(request->userName())) {
    error = SendEmailAddressVerificationCodeError::UsernameIsAlreadyInUse;
    errorString = QStringLiteral("The user name is already in use.");
  } else if (!request->emailAddress().contains(QLatin1Char('@')) ||
             request->emailAddress().endsWith(QStringLiteral("@nowhere.test"))) {
    error = SendEmailAddressVerificationCodeError::EmailSendingError;
    errorString = QStringLiteral("<b>No mail server</b> accepts %1").arg(request->emailAddress());
  } else {
    // The upper bound is exclusive, so codes run from 100000 to 999999: six digits, without a
    // leading zero.
    const QString code = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
    // Nothing is really sent; the outbox stands in for the mail server. Asking again adds another
    // entry and leaves the earlier one, so both codes are accepted.
    m_outbox.append(PeerMail{request->userName(), request->emailAddress(), code});
  }
  m_replies->reply(link, SendEmailAddressVerificationCodeResponse(request->requestId(), error, errorString));
}

void PeerAccountRequests::checkVerificationCode(PeerLink& link, const NetworkMessage& message) {
  if (const auto* request = peerAccountRequestAs<CheckEmailAddressVerificationCodeRequest>(message))
    m_replies->reply(link, CheckEmailAddressVerificationCodeResponse(
                               request->requestId(),
                               isMailed(request->userName(), request->emailAddress(), request->verificationCode())));
}

void PeerAccountRequests::registerUser(PeerLink& link, const NetworkMessage& message) {
  const auto* request = peerAccountRequestAs<UserSelfRegistrationRequest>(message);
  if (!request) return;
  UserSelfRegistrationError error = UserSelfRegistrationError::NoError;
  // The checks run from the general to the particular, and only the first failure is reported. A
  // password of 7 characters is refused and one of 8 passes. The code matters only while
  // verification is required, and it is looked up again here, so a client that skipped the
  // separate check gets no further without it.
  if (!m_isSelfRegistrationEnabled)
    error = UserSelfRegistrationError::UserSelfRegistrationDisabled;
  else if (request->userName().isEmpty() || isUserNameTaken(request->userName()))
    error = UserSelfRegistrationError::InvalidUserName;
  else if (request->password().size() < 8)
    error = UserSelfRegistrationError::InvalidPassword;
  else if (m_isEmailVerificationRequired &&
           !isMailed(request->userName(), request->emailAddress(), request->verificationCode()))
    error = UserSelfRegistrationError::EmailAddressVerificationFailed;
  if (error == UserSelfRegistrationError::NoError) {
    PeerAccount account;
    account.userName = request->userName();
    account.password = request->password();
    // The same id goes into the directory and the store; later requests find the account and its
    // user by it, so the two must not differ.
    account.userId = m_store->nextId();
    m_directory->addAccount(account);
    m_store->addUser(account.userId, account.userName);
  }
  m_replies->reply(link, UserSelfRegistrationResponse(request->requestId(), error));
}

// Both places count: a user in the store blocks the name even without an account to log in with.
// The comparison with the store's names is exact, including upper and lower case.
bool PeerAccountRequests::isUserNameTaken(const QString& userName) const {
  if (m_directory->account(userName)) return true;
  for (const User& user : m_store->users()) {
    if (user.userName() == userName) return true;
  }
  return false;
}

// Name, address and code must all belong to the same mail, so a code sent for another name or
// address does not count. A match leaves the mail in the outbox, which lets a code pass the check
// first and the registration afterwards.
bool PeerAccountRequests::isMailed(const QString& userName, const QString& emailAddress, const QString& code) const {
  for (const PeerMail& mail : m_outbox) {
    if (mail.userName == userName && mail.emailAddress == emailAddress && mail.verificationCode == code) return true;
  }
  return false;
}

}  // namespace peer_impl
