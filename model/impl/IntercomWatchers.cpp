/*
 * Derives two views of intercom state and emits changed() when a recomputed value differs from the
 * stored one. A room watcher sorts the members of its room into four sets by what their own
 * summaries say about that room. The routes watcher tells whether another user receives from a
 * room that the master user streams to. Both are obtained through instance(), which hands out an
 * existing watcher or makes one that the model owns. The room watcher recomputes when refresh() is
 * called, while the routes watcher listens to the model's events itself.
 */
#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "engine/Engine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "model/impl/RoomIntercomSummaryWatcherIndex.h"
#include "model/UserPool.h"

namespace {

const QLatin1String kRoomIntercomSummaryWatcherName("RoomIntercomSummaryWatcher:");
const QLatin1String kIntercomRoutesWatcherName("IntercomRoutesWatcher");

// Stops at the first common value: for {1, 2} and {2, 3} it returns true at 2. An empty set on
// either side gives false.
bool sharesAny(const FlatSet<qint64>& a, const FlatSet<qint64>& b) {
  for (qint64 value : a) {
    if (b.contains(value))
      return true;
  }
  return false;
}

}  // namespace

bool RoomIntercomSummary::isActive() const {
  return !m_listenInRoomUserIds.isEmpty() || !m_talkToRoomUserIds.isEmpty() || !m_watchVideoInRoomUserIds.isEmpty() ||
         !m_streamVideoToRoomUserIds.isEmpty();
}

QString RoomIntercomSummary::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_listenInRoomUserIds"), m_listenInRoomUserIds);
  helper.append(QStringLiteral("m_talkToRoomUserIds"), m_talkToRoomUserIds);
  helper.append(QStringLiteral("m_watchVideoInRoomUserIds"), m_watchVideoInRoomUserIds);
  helper.append(QStringLiteral("m_streamVideoToRoomUserIds"), m_streamVideoToRoomUserIds);
  return helper.toString();
}

// refresh() relies on this comparison to decide whether to announce, so a field left out here
// could change without changed() being emitted.
bool RoomIntercomSummary::operator==(const RoomIntercomSummary& other) const {
  return m_isNull == other.m_isNull && m_roomId == other.m_roomId &&
         m_listenInRoomUserIds == other.m_listenInRoomUserIds && m_talkToRoomUserIds == other.m_talkToRoomUserIds &&
         m_watchVideoInRoomUserIds == other.m_watchVideoInRoomUserIds &&
         m_streamVideoToRoomUserIds == other.m_streamVideoToRoomUserIds;
}

RoomIntercomSummaryWatcher* RoomIntercomSummaryWatcher::instance(qint64 roomId, Model* model) {
  model_impl::RoomIntercomSummaryWatcherIndex* index = model->roomIntercomSummaryWatcherIndex();
  if (RoomIntercomSummaryWatcher* existing = index->find(roomId))
    return existing;
  // The constructor computes the first summary, so the watcher already holds its value when it is
  // added to the index.
  auto* watcher = new RoomIntercomSummaryWatcher(roomId, model);
  watcher->setObjectName(kRoomIntercomSummaryWatcherName + QString::number(roomId));
  index->add(watcher);
  return watcher;
}

RoomIntercomSummaryWatcher::RoomIntercomSummaryWatcher(qint64 roomId, Model* model)
    : QObject(model), m_roomId(roomId), m_model(model) {
  // No changed() goes with this first value: a caller reads it after instance() and waits for the
  // signal only for later changes.
  m_roomIntercomSummary = computeRoomIntercomSummary();
}

RoomIntercomSummary RoomIntercomSummaryWatcher::computeRoomIntercomSummary() const {
  FlatSet<qint64> listen;
  FlatSet<qint64> talk;
  FlatSet<qint64> watch;
  FlatSet<qint64> stream;
  // Held by value, so the loop below runs over the membership as it was before createCUsers().
  const FlatSet<qint64> memberIds = m_model->engine()->userToRoomRelationEngine()->userIdsByRoomId(m_roomId);
  UserPool* pool = m_model->userPool();
  // Those missing are made together: a new room of thousands is one announcement and one
  // question for their presence, not one of each per member.
  pool->createCUsers(memberIds.list());
  for (qint64 userId : memberIds) {
    const CUser* user = pool->findCUser(userId);
    // A member without a CUser is left out of the four sets.
    if (!user)
      continue;
    const UserIntercomSummary& summary = user->userIntercomSummary();
    // The four tests are independent, so one user can land in several sets. For room 7, a user who
    // receives audio from {7, 9} and streams audio to {7} goes into listen and talk, but not into
    // watch or stream.
    if (summary.roomIdsToReceiveAudioFrom().contains(m_roomId))
      listen.insert(userId);
    if (summary.roomIdsToStreamAudioTo().contains(m_roomId))
      talk.insert(userId);
    if (summary.roomIdsToReceiveCameraFrom().contains(m_roomId))
      watch.insert(userId);
    if (summary.roomIdsToStreamCameraTo().contains(m_roomId))
      stream.insert(userId);
  }
  return RoomIntercomSummary(m_roomId, listen, talk, watch, stream);
}

void RoomIntercomSummaryWatcher::refresh() {
  const RoomIntercomSummary summary = computeRoomIntercomSummary();
  if (summary == m_roomIntercomSummary)
    return;
  // Stored before the signal, so that a slot reading the summary gets the new one.
  m_roomIntercomSummary = summary;
  emit changed();
}

IntercomRoutesWatcher* IntercomRoutesWatcher::instance(Model* model) {
  if (auto* existing = model->findChild<IntercomRoutesWatcher*>(kIntercomRoutesWatcherName, Qt::FindDirectChildrenOnly))
    return existing;
  auto* watcher = new IntercomRoutesWatcher(model);
  // The lookup above goes by this name; without it the next call would not find the watcher and
  // would make a second one.
  watcher->setObjectName(kIntercomRoutesWatcherName);
  return watcher;
}

IntercomRoutesWatcher::IntercomRoutesWatcher(Model* model) : QObject(model), m_model(model) {
  connect(m_model, &Model::modelEvent, this, &IntercomRoutesWatcher::onModelEvent, Qt::DirectConnection);
}

void IntercomRoutesWatcher::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::UserIntercomSummaryChanged)
    return;
  const qint64 myUserId = m_model->myUserId();
  const UserIntercomSummary& mine = m_model->masterUserIntercomSummary();
  bool hasAudioRoute = false;
  bool hasVideoRoute = false;
  for (const CUser* user : m_model->userPool()->cUsers()) {
    if (user->userId() == myUserId)
      continue;
    const UserIntercomSummary& theirs = user->userIntercomSummary();
    if (!hasAudioRoute)
      hasAudioRoute = sharesAny(theirs.roomIdsToReceiveAudioFrom(), mine.roomIdsToStreamAudioTo());
    if (!hasVideoRoute)
      hasVideoRoute = sharesAny(theirs.roomIdsToReceiveCameraFrom(), mine.roomIdsToStreamCameraTo());
    if (hasAudioRoute && hasVideoRoute)
      break;
  }
  if (hasAudioRoute == m_hasAudioRoute && hasVideoRoute == m_hasVideoRoute)
    return;
  m_hasAudioRoute = hasAudioRoute;
  m_hasVideoRoute = hasVideoRoute;
  emit changed();
}

#include "model/moc_IntercomRoutesWatcher.cpp"
#include "model/moc_RoomIntercomSummaryWatcher.cpp"
