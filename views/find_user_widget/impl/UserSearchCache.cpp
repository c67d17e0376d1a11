#include "views/find_user_widget/impl/UserSearchCache.h"

#include <QDebug>

#include "model_types/UserList.h"
#include "model_types/UserSet.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "protocol/UserThumbnailsRequest.h"
#include "protocol/UserThumbnailsResponse.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/DecodedUserPictures.h"

namespace find_user_widget_impl {

quint64 UserSearchCacheItem::setUserThumbnail(const QImage& thumbnail) {
  m_userThumbnail = thumbnail;
  m_isUserThumbnailKnown = true;
  return ++m_userThumbnailAnswer;
}

UserSearchCache* UserSearchCache::instance(ViewContext* viewContext) {
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<UserSearchCache>(
      objectName, [](ViewContext* context) { return new UserSearchCache(context); });
}

UserSearchCache::UserSearchCache(ViewContext* viewContext) : QObject(viewContext), m_viewContext(viewContext) {
  connect(m_viewContext->network(), &Network::networkMessage, this, &UserSearchCache::onNetworkMessage);
}

UserSearchCache::~UserSearchCache() { qDeleteAll(m_items); }

void UserSearchCache::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::UserThumbnailsResponse:
      handle(static_cast<const UserThumbnailsResponse&>(message));
      break;
    case NetworkMessageType::UsersByUserIdsResponse:
      handle(static_cast<const UsersByUserIdsResponse&>(message));
      break;
    default:
      break;
  }
}

UserSearchCacheItem* UserSearchCache::getOrCreateItem(qint64 userId) {
  UserSearchCacheItem*& item = m_items[userId];
  if (item == nullptr) item = new UserSearchCacheItem();
  return item;
}

void UserSearchCache::insertUsers(const UserList& users) {
  QList<qint64> changedUserIds;
  for (const User& user : users.users()) {
    UserSearchCacheItem* item = getOrCreateItem(user.userId());
    if (item->user() != user) {
      item->setUser(user);
      changedUserIds.append(user.userId());
    }
  }
  if (!changedUserIds.isEmpty()) emit usersUpdated(changedUserIds);
}

User UserSearchCache::findUserByUserId(qint64 userId) {
  const User user = getOrCreateItem(userId)->user();
  if (user.isNull()) {
    m_viewContext->network()->sendToServer(UsersByUserIdsRequest(Request::nextRequestId(), {userId}));
  }
  return user;
}

QImage UserSearchCache::findUserThumbnailByUserId(qint64 userId) {
  const UserSearchCacheItem* item = getOrCreateItem(userId);
  if (!item->isUserThumbnailKnown()) {
    m_viewContext->network()->sendToServer(UserThumbnailsRequest(Request::nextRequestId(), {userId}));
  }
  return item->userThumbnail();
}

void UserSearchCache::handle(const UsersByUserIdsResponse& response) {
  insertUsers(UserList(response.users().users()));
}

void UserSearchCache::handle(const UserThumbnailsResponse& response) {
  QList<qint64> userIds;
  for (auto it = response.userThumbnails().constBegin(); it != response.userThumbnails().constEnd(); ++it) {
    takeThumbnail(it.key(), it.value());
    userIds.append(it.key());
  }
  emit usersUpdated(userIds);
}

void UserSearchCache::takeThumbnail(qint64 userId, const QByteArray& bytes) {
  UserSearchCacheItem* item = getOrCreateItem(userId);
  // The bytes are the server's: a refused or unreadable picture is no picture, and the placeholder
  // shows instead, as it does while the picture is decoded aside.
  const DecodedUserPictures::Outcome decoded = DecodedUserPictures::decodeAside(bytes);
  const quint64 answer = item->setUserThumbnail(decoded.image);
  if (decoded.state != DecodedUserPictures::State::Decoding) {
    if (!bytes.isEmpty()) warnIfRefused(userId, decoded.image);
    return;
  }
  DecodedUserPictures::whenDecoded(decoded.decoding, this, [this, userId, answer](const QImage& thumbnail) {
    UserSearchCacheItem* item = m_items.value(userId);
    // A later answer holds the thumbnail now.
    if (!item || item->userThumbnailAnswer() != answer) return;
    item->setUserThumbnail(thumbnail);
    warnIfRefused(userId, thumbnail);
    emit usersUpdated({userId});
  });
}

void UserSearchCache::warnIfRefused(qint64 userId, const QImage& thumbnail) {
  // Why is told once for the bytes, where they are decoded.
  if (thumbnail.isNull()) qWarning() << "User thumbnail not shown for userId=" << userId;
}

}  // namespace find_user_widget_impl

#include "views/find_user_widget/impl/moc_UserSearchCache.cpp"
