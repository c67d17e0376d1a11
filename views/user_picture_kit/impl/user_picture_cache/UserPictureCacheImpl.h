#pragma once
#include <QHash>
#include <QTimer>

#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheItem.h"
#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheKey.h"

class EngineEvent;
class User;

namespace user_picture_cache_impl {

class UserPictureCacheImpl : public UserPictureCache {
  Q_OBJECT

 public:
  static constexpr int kServiceIntervalMillis = 60000;
  // A picture not asked for during longer than this goes at the next service.
  static constexpr qint64 kMaxUnusedMillis = 300000;

  static UserPictureCacheImpl* instance(ViewContext* viewContext);

  explicit UserPictureCacheImpl(ViewContext* viewContext);
  ~UserPictureCacheImpl() override;

  QImage userPicture(qint64 userId, const QSize& size, double cornerRadius, double devicePixelRatio,
                     const QColor& outlineColor) override;

  void onEngineEvent(const EngineEvent& event);
  // The expiry sweep; the service timer calls it, tests drive it with a manual clock.
  void onService();
  // Once the user's picture is decoded.
  void startCreateUserPictureTask(const UserPictureCacheKey& key);
  // generation: the user's picture generation when the task was started.
  void onCreateUserPictureTaskDone(const user_picture_cache_impl::UserPictureCacheKey& key, const QImage& picture,
                                   quint64 generation);
  void deleteAllItemsByUserId(qint64 userId);

  int itemCount() const { return m_itemCount; }
  bool contains(const UserPictureCacheKey& key) const;
  // How many items were looked at to drop a user's pictures since the start, for the tests of its cost.
  qint64 droppingVisitCount() const { return m_droppingVisitCount; }
  const QTimer* serviceTimer() const { return m_serviceTimer; }

 private:
  void startCreateUserPictureTask(const UserPictureCacheKey& key, const User& user, const QImage& decoded,
                                  quint64 generation);

  ViewContext* m_viewContext;
  // By user first: a change of one user's picture drops that user's items alone, among thousands.
  QHash<qint64, QHash<UserPictureCacheKey, UserPictureCacheItem*>> m_itemsByUserId;
  int m_itemCount = 0;
  qint64 m_droppingVisitCount = 0;
  // Grows with each change of a user's stored picture: a task started before the change built
  // from the old picture, and its result is dropped.
  QHash<qint64, quint64> m_pictureGenerations;
  QTimer* m_serviceTimer;
};

}  // namespace user_picture_cache_impl
