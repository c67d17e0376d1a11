#include "controller/impl/RoomFetcher.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

#include "controller/ControllerNeeds.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/RoomSet.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RoomsByRoomIdsRequest.h"
#include "protocol/RoomsByRoomIdsResponse.h"

namespace controller_impl {

namespace {

constexpr qsizetype kMembershipsPerTurn = UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn;

bool areAllUsersStored(const UserToRoomRelationSet& memberships, const UserEngine* users) {
  return std::all_of(memberships.begin(), memberships.end(), [users](const UserToRoomRelation& membership) {
    return !users->findUserByUserId(membership.userId()).isNull();
  });
}

}  // namespace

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
    m_roomsToStore.append(FetchedRoom{room, roomsResponse.userToRoomRelations().selectByRoomId(room.roomId())});
  storeShare();
}

void RoomFetcher::storeShare() {
  qsizetype left = kMembershipsPerTurn;
  if (!m_membershipsToStore.isEmpty()) {
    const qsizetype count = qMin(left, m_membershipsToStore.size());
    m_needs->model()->engine()->userToRoomRelationEngine()->createUserToRoomRelations(m_membershipsToStore.first(count));
    m_membershipsToStore.remove(0, count);
    left -= count;
  }
  while (left > 0 && m_membershipsToStore.isEmpty() && !m_roomsToStore.isEmpty() &&
         createOrUpdateRoom(m_roomsToStore.constFirst(), &left))
    m_roomsToStore.removeFirst();
  if (m_roomsToStore.isEmpty() && m_membershipsToStore.isEmpty())
    GreenTimer::singleShot(0, this, &RoomFetcher::doNextRequest);
  else
    GreenTimer::singleShot(0, this, &RoomFetcher::storeShare);
}

bool RoomFetcher::createOrUpdateRoom(const FetchedRoom& fetched, qsizetype* membershipsLeftThisTurn) {
  Engine* engine = m_needs->model()->engine();
  RoomEngine* roomEngine = engine->roomEngine();
  // The memberships of an existing room are left to the membership pass.
  if (!roomEngine->findRoomByRoomId(fetched.room.roomId()).isNull()) {
    roomEngine->updateRoom(fetched.room);
    return true;
  }
  const qsizetype members = fetched.memberships.size();
  // A room that a share can hold comes with all its members, in a turn of its own if need be. One
  // with a member the engine would refuse goes to it whole, to be refused whole.
  if (members <= *membershipsLeftThisTurn || !areAllUsersStored(fetched.memberships, engine->userEngine())) {
    roomEngine->createRoom(fetched.room, fetched.memberships);
    *membershipsLeftThisTurn -= qMin(members, *membershipsLeftThisTurn);
    return true;
  }
  if (members <= kMembershipsPerTurn)
    return false;
  // A room larger than any share comes with as many members as this turn holds, mine first, so
  // that it is in my list at once; the others follow a share a turn. Its member count grows over
  // these turns, as the room list's counters of it do.
  QList<UserToRoomRelation> memberships = fetched.memberships.list();
  const qint64 myUserId = m_needs->model()->myUserId();
  const auto mine = std::find_if(memberships.begin(), memberships.end(),
                                 [myUserId](const UserToRoomRelation& membership) { return membership.userId() == myUserId; });
  if (mine != memberships.end())
    std::rotate(memberships.begin(), mine, std::next(mine));
  const qsizetype now = *membershipsLeftThisTurn;
  roomEngine->createRoom(fetched.room, UserToRoomRelationSet(memberships.first(now)));
  // Refused, the room takes nothing of what would follow it.
  if (!roomEngine->findRoomByRoomId(fetched.room.roomId()).isNull())
    m_membershipsToStore = memberships.sliced(now);
  *membershipsLeftThisTurn = 0;
  return true;
}

}  // namespace controller_impl

#include "controller/impl/moc_RoomFetcher.cpp"
