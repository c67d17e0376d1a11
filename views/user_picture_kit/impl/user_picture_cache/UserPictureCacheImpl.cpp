#include "views/user_picture_kit/impl/user_picture_cache/UserPictureCacheImpl.h"

#include <QThreadPool>

#include <cmath>
#include <iterator>
#include <utility>

#include "core/time/MonotonicClock.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "model/Model.h"
#include "model_types/UserPicture.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/DecodedUserPictures.h"
#include "views/user_picture_kit/impl/user_picture_cache/CreateUserPictureTask.h"

UserPictureCache* UserPictureCache::instance(ViewContext* viewContext) {
  return user_picture_cache_impl::UserPictureCacheImpl::instance(viewContext);
}

void UserPictureCache::callOnUserPictureChanged(qint64 userId, QObject* receiver, const std::function<void()>& call) {
  m_userCallsByUserId[userId].append(UserCall{receiver, call});
  // Only the address is used: the receiver is half destroyed by then.
  connect(receiver, &QObject::destroyed, this, [this, userId, receiver] { forgetUserCalls(userId, receiver); });
}

void UserPictureCache::forgetUserCalls(qint64 userId, QObject* receiver) {
  const auto it = m_userCallsByUserId.find(userId);
  if (it == m_userCallsByUserId.end()) return;
  it->removeIf([receiver](const UserCall& userCall) { return userCall.receiver == receiver; });
  if (it->isEmpty()) m_userCallsByUserId.erase(it);
}

void UserPictureCache::announceUserPictureChanged(qint64 userId) {
  emit userPictureChanged(userId);
  // A copy: a call may register or drop a receiver of the same user.
  const QList<UserCall> calls = m_userCallsByUserId.value(userId);
  for (const UserCall& userCall : calls) {
    ++m_userCallCount;
    userCall.call();
  }
}

namespace user_picture_cache_impl {

UserPictureCacheImpl* UserPictureCacheImpl::instance(ViewContext* viewContext) {
  // Every author's picture of a history asks when it is made and when it paints.
  static LastPerContextInstance<UserPictureCacheImpl> last;
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return last.get(viewContext, objectName, [](ViewContext* context) { return new UserPictureCacheImpl(context); });
}

UserPictureCacheImpl::UserPictureCacheImpl(ViewContext* viewContext)
    : UserPictureCache(viewContext), m_viewContext(viewContext), m_serviceTimer(new QTimer(this)) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &UserPictureCacheImpl::onEngineEvent);
  connect(m_serviceTimer, &QTimer::timeout, this, &UserPictureCacheImpl::onService);
  m_serviceTimer->setInterval(kServiceIntervalMillis);
  m_serviceTimer->start();
}

UserPictureCacheImpl::~UserPictureCacheImpl() {
  for (const auto& items : std::as_const(m_itemsByUserId)) qDeleteAll(items);
}

bool UserPictureCacheImpl::contains(const UserPictureCacheKey& key) const {
  const auto items = m_itemsByUserId.constFind(key.userId());
  return items != m_itemsByUserId.cend() && items->contains(key);
}

QImage UserPictureCacheImpl::userPicture(qint64 userId, const QSize& size, double cornerRadius,
                                         double devicePixelRatio, const QColor& outlineColor) {
  const UserPictureCacheKey key(userId, size, cornerRadius, devicePixelRatio, outlineColor);
  const auto items = m_itemsByUserId.constFind(userId);
  if (UserPictureCacheItem* item = items == m_itemsByUserId.cend() ? nullptr : items->value(key)) {
    item->lastUsed = MonotonicClock::nowMillis();
    return item->picture;
  }
  const QSize pixelSize(int(std::lround(size.width() * devicePixelRatio)),
                        int(std::lround(size.height() * devicePixelRatio)));
  QImage transparent;
  if (!pixelSize.isEmpty()) {
    transparent = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
    transparent.fill(0);
    transparent.setDevicePixelRatio(devicePixelRatio);
  }
  // No record of running tasks: each request for a missing key starts one.
  startCreateUserPictureTask(key);
  return transparent;
}

void UserPictureCacheImpl::startCreateUserPictureTask(const UserPictureCacheKey& key) {
  Engine* engine = m_viewContext->model()->engine();
  const User user = engine->userEngine()->findUserByUserId(key.userId());
  const UserPicture picture = engine->userPictureEngine()->findUserPictureByUserId(key.userId());
  const quint64 generation = m_pictureGenerations.value(key.userId());
  // Refused or unreadable bytes count as no picture. Decoded once for every size, and for every
  // other view that shows the same bytes.
  const DecodedUserPictures::Outcome decoded = DecodedUserPictures::decodeAside(picture.imageData());
  if (decoded.state != DecodedUserPictures::State::Decoding) {
    startCreateUserPictureTask(key, user, decoded.image, generation);
    return;
  }
  DecodedUserPictures::whenDecoded(decoded.decoding, this, [this, key, user, generation](const QImage& image) {
    // Decoded from a picture that has changed since; the change already told the views to ask again.
    if (generation != m_pictureGenerations.value(key.userId())) return;
    startCreateUserPictureTask(key, user, image, generation);
  });
}

void UserPictureCacheImpl::startCreateUserPictureTask(const UserPictureCacheKey& key, const User& user,
                                                      const QImage& decoded, quint64 generation) {
  auto* task = new CreateUserPictureTask(key, user, decoded);
  // The task lives on this thread and emits from a worker: the slot runs here, later.
  connect(task, &CreateUserPictureTask::done, this,
          [this, generation](const UserPictureCacheKey& doneKey, const QImage& built) {
            onCreateUserPictureTaskDone(doneKey, built, generation);
          });
  QThreadPool::globalInstance()->start(task, 0);
}

void UserPictureCacheImpl::onCreateUserPictureTaskDone(const UserPictureCacheKey& key, const QImage& picture,
                                                       quint64 generation) {
  // Built from a picture that has changed since; the change already told the views to ask again.
  if (generation != m_pictureGenerations.value(key.userId())) return;
  auto* item = new UserPictureCacheItem{key.userId(), picture, MonotonicClock::nowMillis()};
  QHash<UserPictureCacheKey, UserPictureCacheItem*>& items = m_itemsByUserId[key.userId()];
  if (UserPictureCacheItem* old = items.take(key)) {
    delete old;
    --m_itemCount;
  }
  items.insert(key, item);
  ++m_itemCount;
  announceUserPictureChanged(key.userId());
}

void UserPictureCacheImpl::deleteAllItemsByUserId(qint64 userId) {
  ++m_pictureGenerations[userId];
  const QHash<UserPictureCacheKey, UserPictureCacheItem*> items = m_itemsByUserId.take(userId);
  m_droppingVisitCount += items.size();
  m_itemCount -= int(items.size());
  qDeleteAll(items);
  announceUserPictureChanged(userId);
}

void UserPictureCacheImpl::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::UserPictureChanged:
      deleteAllItemsByUserId(static_cast<const UserPictureChangedEngineEvent&>(event).userId());
      break;
    case EngineEventType::UserPictureDeleted:
      deleteAllItemsByUserId(static_cast<const UserPictureDeletedEngineEvent&>(event).userId());
      break;
    default:
      // The creation of a picture has no event of its own: the engine announces it as a change.
      break;
  }
}

void UserPictureCacheImpl::onService() {
  const qint64 now = MonotonicClock::nowMillis();
  for (auto user = m_itemsByUserId.begin(); user != m_itemsByUserId.end();) {
    for (auto it = user->begin(); it != user->end();) {
      if (it.value()->lastUsed + kMaxUnusedMillis < now) {
        delete it.value();
        it = user->erase(it);
        --m_itemCount;
      } else {
        ++it;
      }
    }
    user = user->isEmpty() ? m_itemsByUserId.erase(user) : std::next(user);
  }
}

}  // namespace user_picture_cache_impl

#include "views/user_picture_kit/impl/user_picture_cache/moc_UserPictureCacheImpl.cpp"
#include "views/user_picture_kit/moc_UserPictureCache.cpp"
