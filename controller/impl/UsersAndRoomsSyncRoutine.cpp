#include "controller/impl/UsersAndRoomsSyncRoutine.h"

#include <QDebug>
#include <QLoggingCategory>

#include "controller/ControllerNeeds.h"
#include "controller/impl/RoomFetcher.h"
#include "controller/impl/SyncTexts.h"
#include "controller/impl/UserFetcher.h"
#include "controller/impl/UsersToRoomsChartDiff.h"
#include "core/prime/ToStringHelper.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/UsersToRoomsChartBuilder.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UsersToRoomsChart.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UsersToRoomsChartRequest.h"
#include "protocol/UsersToRoomsChartResponse.h"

namespace controller_impl {

UsersAndRoomsSyncRoutine::UsersAndRoomsSyncRoutine(ControllerNeeds* needs, QObject* parent)
    : AbstractSyncRoutine(needs, parent) {
  setDisplayText(SyncTexts::synchronizingUsersAndRooms());
}

namespace {

// The first synchronisation of a company differs in every user, room and membership: the whole
// text would be megabytes, made and written on the window's thread. A larger diff is logged by
// the size of each part.
constexpr qsizetype kMaxDiffEntriesLoggedInFull = 100;

QString logText(const UsersToRoomsChartDiff& diff) {
  const qsizetype entries = diff.usersToCreate().size() + diff.usersToUpdate().size() + diff.usersToDelete().size() +
                            diff.roomsToCreate().size() + diff.roomsToUpdate().size() + diff.roomsToDelete().size() +
                            diff.userToRoomRelationsToCreate().size() + diff.userToRoomRelationsToUpdate().size() +
                            diff.userToRoomRelationsToDelete().size();
  if (entries <= kMaxDiffEntriesLoggedInFull)
    return diff.toString();
  ToStringHelper helper(QStringLiteral("UsersToRoomsChartDiff"));
  helper.append(QStringLiteral("m_usersToCreate.size()"), diff.usersToCreate().size());
  helper.append(QStringLiteral("m_usersToUpdate.size()"), diff.usersToUpdate().size());
  helper.append(QStringLiteral("m_usersToDelete.size()"), diff.usersToDelete().size());
  helper.append(QStringLiteral("m_roomsToCreate.size()"), diff.roomsToCreate().size());
  helper.append(QStringLiteral("m_roomsToUpdate.size()"), diff.roomsToUpdate().size());
  helper.append(QStringLiteral("m_roomsToDelete.size()"), diff.roomsToDelete().size());
  helper.append(QStringLiteral("m_userToRoomRelationsToCreate.size()"), diff.userToRoomRelationsToCreate().size());
  helper.append(QStringLiteral("m_userToRoomRelationsToUpdate.size()"), diff.userToRoomRelationsToUpdate().size());
  helper.append(QStringLiteral("m_userToRoomRelationsToDelete.size()"), diff.userToRoomRelationsToDelete().size());
  return helper.toString();
}

}  // namespace

void UsersAndRoomsSyncRoutine::start() {
  QByteArray checksum;
  if (!model()->myUser().isNull())
    checksum = UsersToRoomsChartBuilder(model()->myUserId(), engine()).buildSlaveChart().checksum();
  sendToServer(UsersToRoomsChartRequest(Request::nextRequestId(), checksum));
}

void UsersAndRoomsSyncRoutine::processResponse(const Response& response) {
  if (response.type() == NetworkMessageType::UsersToRoomsChartResponse)
    handle(static_cast<const UsersToRoomsChartResponse&>(response));
}

void UsersAndRoomsSyncRoutine::handle(const UsersToRoomsChartResponse& response) {
  const UsersToRoomsChart& serverChart = response.chart();
  if (serverChart.isNull()) {
    emit finished();
    return;
  }
  const UsersToRoomsChart localChart = UsersToRoomsChartBuilder(serverChart.targetUserId(), engine()).buildSlaveChart();
  if (isStuckAfterPass(serverChart.checksum() + localChart.checksum())) {
    finishWithFailure(QStringLiteral("users and rooms of the server's chart for userId=%1 cannot be stored")
                          .arg(serverChart.targetUserId()));
    return;
  }
  const UsersToRoomsChartDiff diff(serverChart, localChart);
  // The text lists every user and room of the diff: with debug output off it is not made at all.
  if (QLoggingCategory::defaultCategory()->isDebugEnabled())
    qDebug() << logText(diff);

  if (!diff.usersToDelete().isEmpty() || !diff.roomsToDelete().isEmpty()) {
    for (qint64 userId : diff.usersToDelete())
      engine()->userEngine()->deleteUserByUserId(userId);
    for (qint64 roomId : diff.roomsToDelete())
      engine()->roomEngine()->deleteRoomByRoomId(roomId);
    GreenTimer::singleShot(0, this, &UsersAndRoomsSyncRoutine::start);
    return;
  }

  FlatSet<qint64> userIds = diff.usersToCreate();
  userIds.unite(diff.usersToUpdate());
  if (!userIds.isEmpty()) {
    auto* fetcher = new UserFetcher(userIds, needs(), this);
    connect(fetcher, &UserFetcher::finished, this, &UsersAndRoomsSyncRoutine::start);
    fetcher->startAndDeleteWhenFinished();
    return;
  }

  FlatSet<qint64> roomIds = diff.roomsToCreate();
  roomIds.unite(diff.roomsToUpdate());
  if (!roomIds.isEmpty()) {
    auto* fetcher = new RoomFetcher(roomIds, needs(), this);
    connect(fetcher, &RoomFetcher::finished, this, &UsersAndRoomsSyncRoutine::start);
    fetcher->startAndDeleteWhenFinished();
    return;
  }

  UserToRoomRelationEngine* relationEngine = engine()->userToRoomRelationEngine();
  relationEngine->createUserToRoomRelations(diff.userToRoomRelationsToCreate().list());
  relationEngine->updateUserToRoomRelations(diff.userToRoomRelationsToUpdate().list());
  relationEngine->deleteUserToRoomRelations(diff.userToRoomRelationsToDelete().list());
  emit finished();
}

}  // namespace controller_impl

#include "controller/impl/moc_UsersAndRoomsSyncRoutine.cpp"
