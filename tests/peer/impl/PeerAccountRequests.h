#pragma once
// What users do to their own accounts: change the password (which also lifts a demand to change
// it), and, before any login, learn whether the server lets people register, check a user name,
// have a verification code mailed (to an in-memory outbox) and register.
#include <QList>

#include <functional>
#include <utility>

#include "tests/peer/PeerAccount.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerDirectory;
class PeerReplies;

class PeerAccountRequests {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;

  PeerAccountRequests(PeerDirectory* directory, PeerStore* store, PeerReplies* replies)
      : m_directory(directory), m_store(store), m_replies(replies) {}

  // After login.
  QList<std::pair<short, Handler>> handlers();
  // Before login too.
  QList<std::pair<short, Handler>> loginlessHandlers();

  void setUserForcedToChangePassword(qint64 userId, bool forced);
  void setSelfRegistration(bool enabled, bool emailVerificationRequired) {
    m_isSelfRegistrationEnabled = enabled;
    m_isEmailVerificationRequired = emailVerificationRequired;
  }
  const QList<PeerMail>& outbox() const { return m_outbox; }

 private:
  void setUserPassword(PeerLink& link, const NetworkMessage& message);
  void sendVerificationCode(PeerLink& link, const NetworkMessage& message);
  void checkVerificationCode(PeerLink& link, const NetworkMessage& message);
  void registerUser(PeerLink& link, const NetworkMessage& message);
  bool isUserNameTaken(const QString& userName) const;
  bool isMailed(const QString& userName, const QString& emailAddress, const QString& code) const;

  PeerDirectory* m_directory;
  PeerStore* m_store;
  PeerReplies* m_replies;
  bool m_isSelfRegistrationEnabled = false;
  bool m_isEmailVerificationRequired = false;
  QList<PeerMail> m_outbox;
};

}  // namespace peer_impl
