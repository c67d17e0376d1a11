#include "controller/impl/UserFetcher.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "core/misc/RandomUtil.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UsersByUserIdsRequest.h"
#include "protocol/UsersByUserIdsResponse.h"

namespace controller_impl {

UserFetcher::UserFetcher(const FlatSet<qint64>& userIds, ControllerNeeds* needs, QObject* parent)
    : QObject(parent), m_userIds(userIds), m_needs(needs) {}

void UserFetcher::startAndDeleteWhenFinished() { doNextRequest(); }

void UserFetcher::doNextRequest() {
  if (m_userIds.isEmpty()) {
    emit finished();
    deleteLater();
    return;
  }
  const FlatSet<qint64> chunk = m_userIds.takeMid(0, MaxIdsPerRequest);
  RequestWatcher* watcher = m_needs->network()->sendWatchedRequest(UsersByUserIdsRequest(Request::nextRequestId(), chunk));
  connect(watcher, &RequestWatcher::response, this, &UserFetcher::onResponse);
}

void UserFetcher::onResponse(const Response& response) {
  if (response.type() != NetworkMessageType::UsersByUserIdsResponse) {
    qCritical() << "Unexpected response type:" << response.toString();
    return;
  }
  for (const User& user : static_cast<const UsersByUserIdsResponse&>(response).users().users())
    createOrUpdateUser(user);
  GreenTimer::singleShot(0, this, &UserFetcher::doNextRequest);
}

void UserFetcher::createOrUpdateUser(const User& user) {
  UserEngine* userEngine = m_needs->model()->engine()->userEngine();
  const User holder = userEngine->findUserByUserName(user.userName());
  if (!holder.isNull() && holder.userId() != user.userId())
    setTemporaryRandomUsername(holder.userId());
  if (userEngine->findUserByUserId(user.userId()).isNull())
    userEngine->createUser(user);
  else
    userEngine->updateUser(user);
}

void UserFetcher::setTemporaryRandomUsername(qint64 userId) {
  UserEngine* userEngine = m_needs->model()->engine()->userEngine();
  const User user = userEngine->findUserByUserId(userId);
  if (user.isNull()) {
    qCritical() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  const QString name = QString::fromLatin1(RandomUtil::randomByteArray(16).toHex());
  userEngine->updateUser(User(user.userId(), name, user.passwordHash(), user.status(), user.isAdmin(),
                              user.properties(), user.createdUtcMillis(), user.lastModifiedUtcMillis()));
}

}  // namespace controller_impl

#include "controller/impl/moc_UserFetcher.cpp"
