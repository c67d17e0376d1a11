#pragma once
// What administrators do to users' accounts: suspend, resume, mark for deletion and cancel it,
// grant or take the administrator role, rename, reset a password to a temporary one, renew a web
// API access token, edit profile fields (users their own too) and import users in bulk. Only an
// active administrator may, and never on his own account's state or role; each change is stored
// with a later last-modified time and announced to every user as a synchronisation request.
#include <QList>

#include <functional>
#include <utility>

#include "model_types/User.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerDirectory;
class PeerReplies;

class PeerUserAdministration {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message)>;

  PeerUserAdministration(PeerDirectory* directory, PeerStore* store, PeerReplies* replies, Sender sender)
      : m_directory(directory), m_store(store), m_replies(replies), m_sender(std::move(sender)) {}

  QList<std::pair<short, Handler>> handlers();

 private:
  void setUserStatus(PeerLink& link, const NetworkMessage& message);
  void setUserAdminRole(PeerLink& link, const NetworkMessage& message);
  void setUserName(PeerLink& link, const NetworkMessage& message);
  void forceUserToChangeItsPassword(PeerLink& link, const NetworkMessage& message);
  void renewWebApiAccessToken(PeerLink& link, const NetworkMessage& message);
  void setUserProfileFields(PeerLink& link, const NetworkMessage& message);
  void importUsers(PeerLink& link, const NetworkMessage& message);
  bool isActiveAdmin(qint64 userId) const;
  // Stores the changed record and tells every user to synchronise.
  void storeAndAnnounce(const User& user);
  void announceToEveryone();

  PeerDirectory* m_directory;
  PeerStore* m_store;
  PeerReplies* m_replies;
  Sender m_sender;
};

}  // namespace peer_impl
