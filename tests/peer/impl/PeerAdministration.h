#pragma once
// What administrators and room moderators change on the server: the basic permissions (common to
// all users), a user's personal global permissions, a public room's own permissions and a
// member's permissions in it; new user accounts; new users added to group chats. Each change is
// refused with a ClientError unless the requester may make it, and is announced once stored.
#include <QList>

#include <functional>
#include <utility>

#include "core/prime/FlatSet.h"
#include "model_types/UserStatus.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerDirectory;
class PeerReplies;

class PeerAdministration {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Broadcast = std::function<void(const NetworkMessage& message)>;
  using SyncAnnouncer = std::function<void(const FlatSet<qint64>& userIds)>;

  PeerAdministration(PeerDirectory* directory, PeerStore* store, PeerReplies* replies, Broadcast broadcast,
                     SyncAnnouncer announceDataSyncRequired)
      : m_directory(directory),
        m_store(store),
        m_replies(replies),
        m_broadcast(std::move(broadcast)),
        m_announceDataSyncRequired(std::move(announceDataSyncRequired)) {}

  QList<std::pair<short, Handler>> handlers();

  // As another administrator would: stored with a new last-modified time and announced.
  bool setUserAdmin(qint64 userId, bool isAdmin);
  bool setUserStatus(qint64 userId, const UserStatus& status);
  bool setModerator(qint64 userId, qint64 roomId, bool isModerator);

 private:
  bool isActiveAdmin(qint64 userId) const;
  // An active member of the public room who moderates it or is an administrator.
  bool mayModerate(qint64 userId, qint64 roomId) const;
  void announceToAll(const FlatSet<qint64>& concerned);

  void setBasicGlobalPermissions(PeerLink& link, const NetworkMessage& message);
  void setPersonalGlobalPermissions(PeerLink& link, const NetworkMessage& message);
  void setBasicPublicRoomPermissions(PeerLink& link, const NetworkMessage& message);
  void setBasicPrivateRoomPermissions(PeerLink& link, const NetworkMessage& message);
  void setSpecificRoomPermissions(PeerLink& link, const NetworkMessage& message);
  void setPersonalRoomPermissions(PeerLink& link, const NetworkMessage& message);
  void createUser(PeerLink& link, const NetworkMessage& message);
  void addUserToPublicRooms(PeerLink& link, const NetworkMessage& message);

  PeerDirectory* m_directory;
  PeerStore* m_store;
  PeerReplies* m_replies;
  Broadcast m_broadcast;
  SyncAnnouncer m_announceDataSyncRequired;
};

}  // namespace peer_impl
