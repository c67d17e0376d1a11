#include "controller/impl/UsersAndRoomsSyncRoutine.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QMetaObject>

#include "controller/ControllerNeeds.h"
#include "controller/impl/ChartWatch.h"
#include "controller/impl/RoomFetcher.h"
#include "controller/impl/SyncTexts.h"
#include "controller/impl/UserFetcher.h"
#include "controller/impl/UsersToRoomsChartDiff.h"
#include "core/misc/CryptUtil.h"
#include "core/prime/ToStringHelper.h"
#include "core/serialization/ByteArrayWriter.h"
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

UsersAndRoomsSyncRoutine::UsersAndRoomsSyncRoutine(ControllerNeeds* needs, QObject* parent, ChartWatch* chartWatch)
    : AbstractSyncRoutine(needs, parent), m_chartWatch(chartWatch) {
  setDisplayText(SyncTexts::synchronizingUsersAndRooms());
  if (m_chartWatch)
    connect(m_chartWatch, &ChartWatch::awaitedChartLost, this, &UsersAndRoomsSyncRoutine::onAwaitedChartLost);
}

void UsersAndRoomsSyncRoutine::onAwaitedChartLost() {
  // Between two passes, when the chart is not what the routine waits for, nothing is lost.
  if (awaitedRequestId() == -1 || isFailed())
    return;
  finishWithFailure(QStringLiteral("the server's chart of users and rooms cannot reach this client"));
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

void writeIds(ByteArrayWriter* bytes, const FlatSet<qint64>& ids, const EntityIdToLastModifiedMap& server,
              const EntityIdToLastModifiedMap& local) {
  bytes->writeInt64(ids.size());
  for (qint64 id : ids) {
    bytes->writeInt64(id);
    bytes->writeInt64(server.value(id, -1));
    bytes->writeInt64(local.value(id, -1));
  }
}

// The memberships of a company share a handful of settings. Each membership names its settings by
// their place among those the pass has met, which are written out once after all memberships:
// writing them out for every membership held the window longer than a turn may take in a pass of
// a hundred thousand. Settings met once the table is full go out in full where they stand.
class PropertyTable {
 public:
  void writeOf(const UserToRoomRelationProperties& properties, ByteArrayWriter* bytes) {
    const qint32 place = placeOf(properties);
    bytes->writeInt32(place);
    if (place >= 0)
      return;
    const QByteArray written = properties.toByteArray();
    bytes->writeInt32(qint32(written.size()));
    bytes->writeByteArray(written);
  }
  void write(ByteArrayWriter* bytes) const {
    bytes->writeInt32(qint32(m_known.size()));
    for (const UserToRoomRelationProperties& properties : m_known) {
      const QByteArray written = properties.toByteArray();
      bytes->writeInt32(qint32(written.size()));
      bytes->writeByteArray(written);
    }
  }

 private:
  static constexpr qsizetype kMaxKnown = 8;

  // -1 once the table is full.
  qint32 placeOf(const UserToRoomRelationProperties& properties) {
    for (qsizetype i = 0; i < m_known.size(); ++i) {
      if (m_known.at(i) == properties)
        return qint32(i);
    }
    if (m_known.size() == kMaxKnown)
      return -1;
    m_known.append(properties);
    return qint32(m_known.size() - 1);
  }

  QList<UserToRoomRelationProperties> m_known;
};

void writeMemberships(ByteArrayWriter* bytes, const UserToRoomRelationSet& memberships, PropertyTable* properties) {
  bytes->writeInt64(memberships.size());
  for (const UserToRoomRelation& membership : memberships) {
    bytes->writeInt64(membership.userId());
    bytes->writeInt64(membership.roomId());
    properties->writeOf(membership.properties(), bytes);
  }
}

// What a pass found: every difference with the state of each side where they differ. It is made
// from the differences alone: the charts' own checksums would hash the whole company at every pass.
QByteArray passFingerprint(const UsersToRoomsChartDiff& diff, const UsersToRoomsChart& server,
                           const UsersToRoomsChart& local) {
  ByteArrayWriter bytes;
  const EntityIdToLastModifiedMap& serverUsers = server.userIdToLastModifiedPairs();
  const EntityIdToLastModifiedMap& localUsers = local.userIdToLastModifiedPairs();
  writeIds(&bytes, diff.usersToCreate(), serverUsers, localUsers);
  writeIds(&bytes, diff.usersToUpdate(), serverUsers, localUsers);
  writeIds(&bytes, diff.usersToDelete(), serverUsers, localUsers);
  const EntityIdToLastModifiedMap& serverRooms = server.roomIdToLastModifiedPairs();
  const EntityIdToLastModifiedMap& localRooms = local.roomIdToLastModifiedPairs();
  writeIds(&bytes, diff.roomsToCreate(), serverRooms, localRooms);
  writeIds(&bytes, diff.roomsToUpdate(), serverRooms, localRooms);
  writeIds(&bytes, diff.roomsToDelete(), serverRooms, localRooms);
  PropertyTable properties;
  writeMemberships(&bytes, diff.userToRoomRelationsToCreate(), &properties);
  writeMemberships(&bytes, diff.userToRoomRelationsToUpdate(), &properties);
  writeMemberships(&bytes, diff.userToRoomRelationsToDelete(), &properties);
  properties.write(&bytes);
  return CryptUtil::sha1Hash(bytes);
}

}  // namespace

void UsersAndRoomsSyncRoutine::start() {
  ++m_pass;
  m_membershipsToCreate.clear();
  m_membershipsToUpdate.clear();
  m_membershipsToDelete.clear();
  m_membershipsStored = 0;
  QByteArray checksum;
  if (!model()->myUser().isNull())
    checksum = UsersToRoomsChartBuilder(model()->myUserId(), engine()).buildSlaveChart().checksum();
  sendToServer(UsersToRoomsChartRequest(Request::nextRequestId(), checksum));
  if (m_chartWatch)
    m_chartWatch->onAsked();
}

// On the next pass of the event loop: a company's charts took this one to build and compare.
// Dropped with the routine when it goes first.
void UsersAndRoomsSyncRoutine::deleteOnTheNextTurn(const QList<qint64>& userIds, const QList<qint64>& roomIds) {
  QMetaObject::invokeMethod(this, [this, userIds, roomIds] { deleteShare(userIds, roomIds); }, Qt::QueuedConnection);
}

// A turn's users go together, and so do its rooms: the storage lets their rows go in one pass over
// its users, and one over its rooms.
void UsersAndRoomsSyncRoutine::deleteShare(const QList<qint64>& userIds, const QList<qint64>& roomIds) {
  const QList<qint64> users = userIds.mid(0, DeletionsPerTurn);
  const QList<qint64> rooms = roomIds.mid(0, DeletionsPerTurn - users.size());
  if (!users.isEmpty())
    engine()->userEngine()->deleteUsersByUserIds(users);
  if (!rooms.isEmpty())
    engine()->roomEngine()->deleteRoomsByRoomIds(rooms);
  if (users.size() < userIds.size() || rooms.size() < roomIds.size()) {
    deleteOnTheNextTurn(userIds.mid(users.size()), roomIds.mid(rooms.size()));
    return;
  }
  // The next pass builds a company's chart: on a turn of its own, not on the last share's.
  QMetaObject::invokeMethod(this, &UsersAndRoomsSyncRoutine::start, Qt::QueuedConnection);
}

void UsersAndRoomsSyncRoutine::processResponse(const Response& response) {
  if (response.type() == NetworkMessageType::UsersToRoomsChartResponse)
    handle(static_cast<const UsersToRoomsChartResponse&>(response));
}

void UsersAndRoomsSyncRoutine::handle(const UsersToRoomsChartResponse& response) {
  if (m_chartWatch)
    m_chartWatch->onChartTaken();
  const UsersToRoomsChart& serverChart = response.chart();
  if (serverChart.isNull()) {
    emit finished();
    return;
  }
  const UsersToRoomsChart localChart = UsersToRoomsChartBuilder(serverChart.targetUserId(), engine()).buildSlaveChart();
  const UsersToRoomsChartDiff diff(serverChart, localChart);
  if (isStuckAfterPass(passFingerprint(diff, serverChart, localChart))) {
    finishWithFailure(QStringLiteral("users and rooms of the server's chart for userId=%1 cannot be stored")
                          .arg(serverChart.targetUserId()));
    return;
  }
  // The text lists every user and room of the diff: with debug output off it is not made at all.
  if (QLoggingCategory::defaultCategory()->isDebugEnabled())
    qDebug() << logText(diff);

  if (!diff.usersToDelete().isEmpty() || !diff.roomsToDelete().isEmpty()) {
    const QList<qint64> users = diff.usersToDelete().list().mid(0, DeletionsPerPass);
    const QList<qint64> rooms = diff.roomsToDelete().list().mid(0, DeletionsPerPass - users.size());
    deleteOnTheNextTurn(users, rooms);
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

  m_membershipsToCreate = diff.userToRoomRelationsToCreate().list();
  m_membershipsToUpdate = diff.userToRoomRelationsToUpdate().list();
  m_membershipsToDelete = diff.userToRoomRelationsToDelete().list();
  // Each share is stored on a tick of its own, the first one too: the turn that read the chart and
  // made the diff has done its share of work.
  GreenTimer::singleShot(0, this, [this, pass = m_pass] { storeMemberships(pass); });
}

void UsersAndRoomsSyncRoutine::storeMemberships(int pass) {
  // A later pass owns what is left, and a routine that has failed stores nothing more.
  if (pass != m_pass || isFailed())
    return;
  UserToRoomRelationEngine* relationEngine = engine()->userToRoomRelationEngine();
  const qsizetype creates = m_membershipsToCreate.size();
  const qsizetype updates = m_membershipsToUpdate.size();
  const qsizetype all = creates + updates + m_membershipsToDelete.size();
  const qsizetype end = qMin(all, m_membershipsStored + MembershipsStoredPerTurn);
  qsizetype done = m_membershipsStored;
  if (done < creates) {
    const qsizetype count = qMin(end, creates) - done;
    relationEngine->createUserToRoomRelations(m_membershipsToCreate.mid(done, count));
    done += count;
  }
  if (done < end && done < creates + updates) {
    const qsizetype count = qMin(end, creates + updates) - done;
    relationEngine->updateUserToRoomRelations(m_membershipsToUpdate.mid(done - creates, count));
    done += count;
  }
  if (done < end) {
    relationEngine->deleteUserToRoomRelations(m_membershipsToDelete.mid(done - creates - updates, end - done));
    done = end;
  }
  m_membershipsStored = done;
  if (done < all) {
    GreenTimer::singleShot(0, this, [this, pass] { storeMemberships(pass); });
    return;
  }
  m_membershipsToCreate.clear();
  m_membershipsToUpdate.clear();
  m_membershipsToDelete.clear();
  emit finished();
}

}  // namespace controller_impl

#include "controller/impl/moc_UsersAndRoomsSyncRoutine.cpp"
