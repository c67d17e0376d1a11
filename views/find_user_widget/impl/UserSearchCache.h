#pragma once
// The users and thumbnails of the user search, per profile, as the server sends them and apart
// from the local data. A missing record or thumbnail is asked for with a one-user request; the
// answers come from the network's stream of everything the profile receives, so an answer asked
// for by any other part of the client updates the cache too. A thumbnail is decoded aside, once for
// all who show the same bytes (DecodedUserPictures), and announced again when it is. Nothing is
// evicted: an item lives as long as the profile's views.
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>

#include "model_types/User.h"

class NetworkMessage;
class UserList;
class UserThumbnailsResponse;
class UsersByUserIdsResponse;
class ViewContext;

namespace find_user_widget_impl {

class UserSearchCacheItem : public QObject {
 public:
  UserSearchCacheItem() = default;

  const User& user() const { return m_user; }
  void setUser(const User& user) { m_user = user; }
  const QImage& userThumbnail() const { return m_userThumbnail; }
  // Known also when the answer held no usable picture, or while its picture is decoded: then the
  // image is null.
  bool isUserThumbnailKnown() const { return m_isUserThumbnailKnown; }
  // Returns the number of the answer that set it.
  quint64 setUserThumbnail(const QImage& thumbnail);
  quint64 userThumbnailAnswer() const { return m_userThumbnailAnswer; }

 private:
  User m_user;
  QImage m_userThumbnail;
  bool m_isUserThumbnailKnown = false;
  quint64 m_userThumbnailAnswer = 0;
};

class UserSearchCache : public QObject {
  Q_OBJECT

 public:
  static UserSearchCache* instance(ViewContext* viewContext);
  ~UserSearchCache() override;

  // Announces the users whose record changed, once, when any did.
  void insertUsers(const UserList& users);
  // The cached user, or a null one after asking the server for it.
  User findUserByUserId(qint64 userId);
  // The cached thumbnail; null while none is known (the server is asked) or when the user has
  // no usable one.
  QImage findUserThumbnailByUserId(qint64 userId);
  UserSearchCacheItem* getOrCreateItem(qint64 userId);

  void handle(const UsersByUserIdsResponse& response);
  void handle(const UserThumbnailsResponse& response);

 signals:
  void usersUpdated(const QList<qint64>& userIds);

 public slots:
  void onNetworkMessage(const NetworkMessage& message);

 private:
  explicit UserSearchCache(ViewContext* viewContext);
  // Known at once; its picture once decoded aside, announced then.
  void takeThumbnail(qint64 userId, const QByteArray& bytes);
  static void warnIfRefused(qint64 userId, const QImage& thumbnail);

  ViewContext* m_viewContext;
  QHash<long long, UserSearchCacheItem*> m_items;
};

}  // namespace find_user_widget_impl
