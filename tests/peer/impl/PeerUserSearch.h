#pragma once
// The server's user search: users found by a phrase, and the small pictures of found users. The
// search covers every user of the company, not only those the searcher shares a room with.
#include <QList>

#include <functional>
#include <utility>

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerUserSearch {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;

  // The most users one search finds, and the most thumbnails one answer holds.
  static constexpr int MaxFoundUsers = 50;
  static constexpr int MaxThumbnailsPerRequest = 100;

  PeerUserSearch(PeerStore* store, PeerReplies* replies) : m_store(store), m_replies(replies) {}

  QList<std::pair<short, Handler>> handlers();

 private:
  // Users whose user name or display name holds the phrase, ignoring case, ascending by id; an
  // empty phrase finds nobody.
  void searchUser(PeerLink& link, const NetworkMessage& message);
  // The picture bytes of each asked-for user that has a picture, as they are stored: a picture
  // that a test stored broken or huge reaches the client that way.
  void userThumbnails(PeerLink& link, const NetworkMessage& message);

  PeerStore* m_store;
  PeerReplies* m_replies;
};

}  // namespace peer_impl
