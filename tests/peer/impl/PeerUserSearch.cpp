/*
 * Answers two kinds of client requests straight from the peer's store: a search for users by a
 * phrase, and the stored pictures of given users. The handler list ties each request type to a
 * private method, and whoever registers that list calls the methods with the link and the decoded
 * message. Nothing is kept between requests, and each answer carries the id of its request.
 */
#include "tests/peer/impl/PeerUserSearch.h"

#include <QMap>

#include "model_types/UserList.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SearchUserRequest.h"
#include "protocol/SearchUserResponse.h"
#include "protocol/UserThumbnailsRequest.h"
#include "protocol/UserThumbnailsResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

QList<std::pair<short, PeerUserSearch::Handler>> PeerUserSearch::handlers() {
  using T = NetworkMessageType;
  // The handlers capture this object's address, so it must stay in place for as long as they are
  // registered.
  const auto bind = [this](void (PeerUserSearch::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::SearchUserRequest, bind(&PeerUserSearch::searchUser)},
      {T::UserThumbnailsRequest, bind(&PeerUserSearch::userThumbnails)},
  };
}

void PeerUserSearch::searchUser(PeerLink& link, const NetworkMessage& message) {
  withMessage<SearchUserRequest>(message, [&](const SearchUserRequest& request) {
    const QString phrase = request.searchPhrase().trimmed();
    QList<User> found;
    // The check is needed because every string contains the empty one: without it a phrase of
    // blanks, trimmed to nothing, would match every user.
    if (!phrase.isEmpty()) {
      for (const User& user : m_store->users()) {
        if (user.userName().contains(phrase, Qt::CaseInsensitive) ||
            user.displayName().contains(phrase, Qt::CaseInsensitive)) {
          found.append(user);
        }
        if (found.size() == MaxFoundUsers) {
          break;
        }
      }
    }
    m_replies->reply(link, SearchUserResponse(request.requestId(), UserList(found)));
  });
}

void PeerUserSearch::userThumbnails(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserThumbnailsRequest>(message, [&](const UserThumbnailsRequest& request) {
    QMap<long long, QByteArray> thumbnails;
    // Ids after the first 100 are dropped without an error: 130 ids are answered as if only the
    // first 100 had been asked for.
    for (const long long userId : request.userIds().mid(0, MaxThumbnailsPerRequest)) {
      const UserPicture picture = m_store->userPicture(userId);
      // Users that are unknown or have no picture are left out of the map, so the answer can hold
      // fewer entries than the request.
      if (m_store->hasUser(userId) && !picture.isNull()) {
        thumbnails.insert(userId, picture.imageData());
      }
    }
    m_replies->reply(link, UserThumbnailsResponse(request.requestId(), thumbnails));
  });
}

}  // namespace peer_impl
