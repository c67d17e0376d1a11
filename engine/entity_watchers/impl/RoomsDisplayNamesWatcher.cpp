#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"

#include <QDebug>
#include <QList>
#include <QStringList>

#include <algorithm>

#include "core/prime/FlatSet.h"
#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/Room.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserSet.h"

RoomsDisplayNamesWatcher* RoomsDisplayNamesWatcher::instance(Engine* engine) {
  static const QString objectName = StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO));
  auto* watcher = engine->findChild<RoomsDisplayNamesWatcher*>(objectName, Qt::FindDirectChildrenOnly);
  if (!watcher) {
    watcher = new RoomsDisplayNamesWatcher(engine);
    watcher->setObjectName(objectName);
  }
  return watcher;
}

RoomsDisplayNamesWatcher::RoomsDisplayNamesWatcher(Engine* engine) : QObject(engine), m_engine(engine) {
  connect(engine, &Engine::engineEvent, this, &RoomsDisplayNamesWatcher::onEngineEvent);
}

QString RoomsDisplayNamesWatcher::roomDisplayName(qint64 roomId, qint64 myUserId) {
  QString displayName = m_roomDisplayNameHash.value(roomId, myUserId);
  if (displayName.isNull()) {
    displayName = composeRoomDisplayName(roomId, myUserId, m_engine);
    m_roomDisplayNameHash.insert(roomId, myUserId, displayName);
  }
  return displayName;
}

QString RoomsDisplayNamesWatcher::composeRoomDisplayName(qint64 roomId, qint64 myUserId, Engine* engine) {
  const Room room = engine->roomEngine()->findRoomByRoomId(roomId);
  if (room.isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(roomId);
    return QString::number(roomId);
  }
  // A room name comes from whoever named the room: it shows in the order it is stored.
  const QString roomName = StringUtil::displaySafe(room.roomName());
  if (room.roomType() == RoomType::Public && !roomName.trimmed().isEmpty())
    return roomName;

  const bool isPrivate = room.roomType() == RoomType::Private;
  const UserSet members = engine->userEngine()->usersByRoomId(roomId);
  QStringList names;
  for (const User& user : members.users()) {
    if (isPrivate && user.userId() == myUserId)
      continue;
    names.append(user.displayName());
  }
  const QString joined = names.join(QLatin1String(", "));
  // Never empty, so that a cached name is never taken for a missing one.
  return joined.isEmpty() ? QString::number(roomId) : joined;
}

void RoomsDisplayNamesWatcher::onEngineEvent(const EngineEvent& engineEvent) {
  switch (engineEvent.type().value()) {
    case EngineEventType::UserUpdated: {
      const auto& event = static_cast<const UserUpdatedEngineEvent&>(engineEvent);
      for (const qint64 roomId : m_engine->userToRoomRelationEngine()->roomIdsByUserId(event.user().userId()))
        checkRoomDisplayNameChanged(roomId);
      break;
    }
    case EngineEventType::RoomUpdated:
      checkRoomDisplayNameChanged(static_cast<const RoomUpdatedEngineEvent&>(engineEvent).roomId());
      break;
    // A room may arrive before its memberships, and an unnamed room is named after its members:
    // a name composed before a member came or after one left would stay wrong without these.
    case EngineEventType::UserToRoomRelationCreated:
      checkRoomDisplayNameChanged(static_cast<const UserToRoomRelationCreatedEngineEvent&>(engineEvent).roomId());
      break;
    case EngineEventType::UserToRoomRelationDeleted:
      checkRoomDisplayNameChanged(static_cast<const UserToRoomRelationDeletedEngineEvent&>(engineEvent).roomId());
      break;
    case EngineEventType::RoomDeleted:
      m_roomDisplayNameHash.removeByRoomId(static_cast<const RoomDeletedEngineEvent&>(engineEvent).roomId());
      break;
    default:
      break;
  }
}

void RoomsDisplayNamesWatcher::checkRoomDisplayNameChanged(qint64 roomId) {
  // Only a cached name can change. Its viewers are few (the profile's own user, mostly), while a
  // room may have thousands of members, each arriving with an event of its own: the viewers are
  // visited, not the members.
  const QList<qint64> cachedViewerIds = m_roomDisplayNameHash.userIdsByRoomId(roomId);
  if (cachedViewerIds.isEmpty())
    return;
  // The members first in ascending order, then the viewers who are no members (yet, or any more).
  QList<qint64> viewerIds;
  QList<qint64> otherViewerIds;
  UserToRoomRelationEngine* relations = m_engine->userToRoomRelationEngine();
  for (const qint64 viewerId : cachedViewerIds) {
    if (relations->findUserToRoomRelationByUserIdAndRoomId(viewerId, roomId).isNull())
      otherViewerIds.append(viewerId);
    else
      viewerIds.append(viewerId);
  }
  std::sort(viewerIds.begin(), viewerIds.end());
  viewerIds.append(otherViewerIds);
  QList<qint64> changedViewerIds;
  for (const qint64 viewerId : viewerIds) {
    ++m_viewerVisitCount;
    const QString cached = m_roomDisplayNameHash.value(roomId, viewerId);
    const QString composed = composeRoomDisplayName(roomId, viewerId, m_engine);
    if (composed != cached) {
      m_roomDisplayNameHash.insert(roomId, viewerId, composed);
      changedViewerIds.append(viewerId);
    }
  }
  // Signalled only once every name is cached, so that a receiver asking about another viewer
  // already gets the new name; the last member visited is announced first.
  for (auto it = changedViewerIds.crbegin(); it != changedViewerIds.crend(); ++it)
    emit roomDisplayNameChanged(roomId, *it);
}

#include "engine/entity_watchers/moc_RoomsDisplayNamesWatcher.cpp"
