#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomDisplayNameWatcher.h"
#include "model/UserPool.h"

#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"

namespace {

const QLatin1String kInRoomOnlineUsersWatcherName("InRoomOnlineUsersWatcher:");
const QLatin1String kRoomDisplayNameWatcherName("RoomDisplayNameWatcher:");

// The model's direct child of the class and name, made when absent.
template <typename Watcher, typename Make>
Watcher* findOrMake(Model* model, const QString& name, Make make) {
  if (auto* existing = model->findChild<Watcher*>(name, Qt::FindDirectChildrenOnly))
    return existing;
  Watcher* watcher = make();
  watcher->setObjectName(name);
  return watcher;
}

}  // namespace

InRoomOnlineUsersWatcher* InRoomOnlineUsersWatcher::instance(qint64 roomId, Model* model) {
  return findOrMake<InRoomOnlineUsersWatcher>(model, kInRoomOnlineUsersWatcherName + QString::number(roomId),
                                              [&] { return new InRoomOnlineUsersWatcher(roomId, model); });
}

InRoomOnlineUsersWatcher::InRoomOnlineUsersWatcher(qint64 roomId, Model* model)
    : QObject(model), m_roomId(roomId), m_model(model) {
  connect(m_model, &Model::modelEvent, this, &InRoomOnlineUsersWatcher::onModelEvent, Qt::DirectConnection);
  m_onlineUserIds = getOnlineUserIds();
}

FlatSet<qint64> InRoomOnlineUsersWatcher::getOnlineUserIds() const {
  const FlatSet<qint64> memberIds = m_model->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
  FlatSet<qint64> online;
  for (const CUser* user : m_model->userPool()->cUsers()) {
    if (user->presenceStatus().isOnline() && memberIds.contains(user->userId()))
      online.insert(user->userId());
  }
  return online;
}

void InRoomOnlineUsersWatcher::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::PresenceStatusChanged)
    return;
  const qint64 userId = static_cast<const PresenceStatusChangedModelEvent&>(event).m_userId;
  if (!m_model->engine()->userToRoomRelationEngine()->roomIdsByUserId(userId).contains(m_roomId))
    return;
  const FlatSet<qint64> old = m_onlineUserIds;
  const FlatSet<qint64> online = getOnlineUserIds();
  if (online == old)
    return;
  m_onlineUserIds = online;
  emit changed(online, old);
}

RoomDisplayNameWatcher* RoomDisplayNameWatcher::instance(qint64 roomId, Model* model) {
  return findOrMake<RoomDisplayNameWatcher>(model, kRoomDisplayNameWatcherName + QString::number(roomId),
                                            [&] { return new RoomDisplayNameWatcher(roomId, model); });
}

RoomDisplayNameWatcher::RoomDisplayNameWatcher(qint64 roomId, Model* model)
    : QObject(model), m_roomId(roomId), m_model(model) {
  connect(RoomsDisplayNamesWatcher::instance(m_model->engine()), &RoomsDisplayNamesWatcher::roomDisplayNameChanged,
          this, &RoomDisplayNameWatcher::onRoomDisplayNameChanged, Qt::DirectConnection);
}

void RoomDisplayNameWatcher::onRoomDisplayNameChanged(qint64 roomId, qint64 myUserId) {
  if (roomId == m_roomId && myUserId == m_model->myUserId())
    emit changed();
}

#include "model/moc_InRoomOnlineUsersWatcher.cpp"
#include "model/moc_RoomDisplayNameWatcher.cpp"
