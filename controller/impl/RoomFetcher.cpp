#include "controller/impl/RoomFetcher.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model_types/Room.h"
#include "model_types/RoomSet.h"
#include "model_types/UserToRoomRelationSet.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"

namespace controller_impl {

RoomFetcher::RoomFetcher(const FlatSet<qint64>& roomIds, ControllerNeeds* needs, QObject* parent)
    : QObject(parent), m_roomIds(roomIds), m_needs(needs) {}

void RoomFetcher::startAndDeleteWhenFinished() { doNextRequest(); }

void RoomFetcher::doNextRequest() {
  if (m_roomIds.isEmpty()) {
    emit finished();
    deleteLater();
    return;
  }
  const FlatSet<qint64> chunk = m_roomIds.takeMid(0, MaxIdsPerRequest);
  RequestWatcher* watcher = m_needs->network()->sendWatchedRequest(RoomsByRoomIdsRequest(Request::nextRequestId(), chunk));
  connect(watcher, &RequestWatcher::response, this, &RoomFetcher::onResponse);
}

void RoomFetcher::onResponse(const Response& response) {
  if (response.type() != NetworkMessageType::RoomsByRoomIdsResponse) {
    qCritical() << "Unexpected response type:" << response.toString();
    return;
  }
  const auto& roomsResponse = static_cast<const RoomsByRoomIdsResponse&>(response);
  for (const Room& room : roomsResponse.rooms())
    createOrUpdateRoom(room, roomsResponse.userToRoomRelations().selectByRoomId(room.roomId()));
  GreenTimer::singleShot(0, this, &RoomFetcher::doNextRequest);
}

void RoomFetcher::createOrUpdateRoom(const Room& room, const UserToRoomRelationSet& userToRoomRelations) {
  RoomEngine* roomEngine = m_needs->model()->engine()->roomEngine();
  if (roomEngine->findRoomByRoomId(room.roomId()).isNull())
    roomEngine->createRoom(room, userToRoomRelations);
  else
    roomEngine->updateRoom(room);
}

}  // namespace controller_impl

#include "controller/impl/moc_RoomFetcher.cpp"
