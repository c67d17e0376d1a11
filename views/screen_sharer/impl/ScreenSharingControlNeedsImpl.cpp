/*
 * Keeps the set of users who may control the shared screen of one room and answers the control's
 * questions about viewers from the engine's current data. Grants enter the set only through the
 * membership check; they leave it by withdrawal, by a general reset, or when an engine event
 * reports that the holder is gone. Each change is followed by a request that carries the whole
 * set, and a login sends it again.
 */
#include "views/screen_sharer/impl/ScreenSharingControlNeedsImpl.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "model_types/UserToRoomRelation.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/Request.h"
#include "protocol/SetRemoteControlEnabledRequest.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/UserPictureCache.h"

namespace screen_sharer_impl {

ScreenSharingControlNeedsImpl::ScreenSharingControlNeedsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : ScreenSharingControlNeeds(parent), m_roomId(roomId), m_viewContext(viewContext) {
  connect(viewContext->network(), &Network::networkStateChanged, this, &ScreenSharingControlNeedsImpl::onNetworkStateChanged);
  connect(UserPictureCache::instance(viewContext), &UserPictureCache::userPictureChanged, this,
          &ScreenSharingControlNeedsImpl::emitViewerUserChangedChecked);
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &ScreenSharingControlNeedsImpl::onEngineEvent);
}

QImage ScreenSharingControlNeedsImpl::userPicture(UserPictureCache* cache, qint64 userId) {
  // The 12.0 is half of the 24-unit side, which makes the picture round; change the two together.
  return cache->userPicture(userId, QSize(24, 24), 12.0, 2.0, QColor());
}

// An unknown user yields a default-constructed viewer. Membership of the room is not checked here,
// so a known user from elsewhere is still described.
ScreenViewerUser ScreenSharingControlNeedsImpl::screenViewerUser(qint64 userId) const {
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId);
  if (user.isNull()) {
    return ScreenViewerUser();
  }
  return ScreenViewerUser(userId, user.displayName(), userPicture(UserPictureCache::instance(m_viewContext), userId));
}

QList<ScreenViewerUser> ScreenSharingControlNeedsImpl::screenViewerUsers() const {
  const qint64 myUserId = m_viewContext->model()->myUserId();
  UserPictureCache* cache = UserPictureCache::instance(m_viewContext);
  QList<ScreenViewerUser> viewers;
  const UserSet users = m_viewContext->model()->engine()->userEngine()->usersByRoomId(m_roomId);
  for (const User& user : users.users()) {
    // The sharer is a member of the room too, but does not count as a viewer of their own screen.
    if (user.userId() != myUserId) {
      viewers.append(ScreenViewerUser(user.userId(), user.displayName(), userPicture(cache, user.userId())));
    }
  }
  return viewers;
}

bool ScreenSharingControlNeedsImpl::isViewerInRoom(qint64 userId) const {
  // One relation, not the room's whole member list: every input event of the holder asks.
  const Engine* engine = m_viewContext->model()->engine();
  // The relation alone would not do, since the sharer's own relation to the room must not count.
  return userId != m_viewContext->model()->myUserId() &&
         !engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, m_roomId).isNull();
}

bool ScreenSharingControlNeedsImpl::setRemoteControlEnabledForScreenViewerUser(qint64 userId, bool isEnabled) {
  // The result tells whether the user is known or a grant was really removed. Withdrawing from a
  // known user without a grant returns true and sends nothing; an unknown user without a grant
  // gives false.
  if (!isEnabled) {
    // A grant is withdrawn whatever became of the user since.
    if (m_remoteControlEnabledUserIds.remove(userId)) {
      sendRequest();
      return true;
    }
    return !m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId).isNull();
  }
  if (m_viewContext->model()->engine()->userEngine()->findUserByUserId(userId).isNull()) {
    return false;
  }
  // Control goes only to another member of the room.
  if (!isViewerInRoom(userId)) {
    qWarning() << "Remote control is not granted to user" << userId << ": no other member of room" << m_roomId;
    return false;
  }
  // Granting twice succeeds both times, but only the first call sends a request.
  if (!m_remoteControlEnabledUserIds.contains(userId)) {
    m_remoteControlEnabledUserIds.insert(userId);
    sendRequest();
  }
  return true;
}

// The request goes out even if the set was empty already.
void ScreenSharingControlNeedsImpl::disableRemoteControlForAllUsers() {
  m_remoteControlEnabledUserIds = FlatSet<qint64>();
  sendRequest();
}

// Sends the complete set, not the difference: with users 5 and 7 granted, withdrawing 5 sends a
// set with 7 alone. Callers must therefore change the set first.
void ScreenSharingControlNeedsImpl::sendRequest() {
  m_viewContext->network()->sendUserTriggeredRequest(
      SetRemoteControlEnabledRequest(Request::nextRequestId(), m_roomId, m_remoteControlEnabledUserIds), this);
}

void ScreenSharingControlNeedsImpl::onNetworkStateChanged() {
  // Not the user's doing: the repeat filter of user requests would drop the same set sent again
  // within seconds of a reconnection, and the new connection must learn it.
  if (m_viewContext->network()->networkState().value() == NetworkState::LoggedIn) {
    m_viewContext->network()->sendWatchedRequest(
        SetRemoteControlEnabledRequest(Request::nextRequestId(), m_roomId, m_remoteControlEnabledUserIds));
  }
}

// Pictures and user data change for people outside the room too; the check keeps those changes
// from the control.
void ScreenSharingControlNeedsImpl::emitViewerUserChangedChecked(qint64 userId) {
  if (isViewerInRoom(userId)) {
    emit screenViewerUserChanged(userId);
  }
}

// Both the deletion of a user and the end of a membership lead here. The removal succeeds only
// once, so if both events arrive for one user, the second neither sends nor signals.
void ScreenSharingControlNeedsImpl::withdrawGrantOfLeaver(qint64 userId) {
  if (m_remoteControlEnabledUserIds.remove(userId)) {
    sendRequest();
    // Emitted after the removal, so a receiver that reads the set no longer finds the user in it.
    emit remoteControlEnabledViewerLeft(userId);
  }
}

void ScreenSharingControlNeedsImpl::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::UserCreated:
      emitViewerUserChangedChecked(static_cast<const UserCreatedEngineEvent&>(event).userId());
      break;
    case EngineEventType::UserUpdated:
      emitViewerUserChangedChecked(static_cast<const UserUpdatedEngineEvent&>(event).user().userId());
      break;
    case EngineEventType::UserDeleted: {
      const qint64 userId = static_cast<const UserDeletedEngineEvent&>(event).userId();
      // Skips the membership check on purpose: a deleted user may have no relation left to find,
      // and the control would then never hear of the deletion.
      emit screenViewerUserChanged(userId);
      withdrawGrantOfLeaver(userId);
      break;
    }
    case EngineEventType::UserToRoomRelationDeleted: {
      // A viewer who leaves the room loses control with it.
      const auto& left = static_cast<const UserToRoomRelationDeletedEngineEvent&>(event);
      // Leaving some other room does not touch a grant given in this one.
      if (left.roomId() == m_roomId) {
        withdrawGrantOfLeaver(left.userId());
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace screen_sharer_impl

#include "views/screen_sharer/impl/moc_ScreenSharingControlNeedsImpl.cpp"
