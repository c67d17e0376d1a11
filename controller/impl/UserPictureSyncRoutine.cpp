#include "controller/impl/UserPictureSyncRoutine.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "controller/impl/SyncTexts.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserSet.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/UserPictureRequest.h"
#include "protocol/UserPictureResponse.h"
#include "protocol/UserPicturesChecksumRequest.h"
#include "protocol/UserPicturesChecksumResponse.h"

namespace controller_impl {

UserPictureSyncRoutine::UserPictureSyncRoutine(ControllerNeeds* needs, QObject* parent)
    : AbstractSyncRoutine(needs, parent) {
  setDisplayText(SyncTexts::synchronizingUserPictures());
  // Nobody owns this routine: an answer that the lost connection took away would otherwise keep it
  // for the life of the process.
  connect(network(), &Network::networkStateChanged, this, &UserPictureSyncRoutine::onNetworkStateChanged);
}

void UserPictureSyncRoutine::onNetworkStateChanged() {
  if (network()->networkState().isOfflineOrServerUnreachable())
    deleteLater();
}

void UserPictureSyncRoutine::start() {
  if (model()->myUser().isNull()) {
    qCritical() << "myUser.isNull()";
    emit finished();
    return;
  }
  m_userIdsToRequest.clear();
  m_total = 0;
  sendToServer(UserPicturesChecksumRequest(Request::nextRequestId()));
}

void UserPictureSyncRoutine::processResponse(const Response& response) {
  switch (response.type().value()) {
    case NetworkMessageType::UserPicturesChecksumResponse:
      process(static_cast<const UserPicturesChecksumResponse&>(response));
      break;
    case NetworkMessageType::UserPictureResponse:
      process(static_cast<const UserPictureResponse&>(response));
      break;
    default:
      break;
  }
}

void UserPictureSyncRoutine::process(const UserPicturesChecksumResponse& response) {
  const User myUser = model()->myUser();
  if (myUser.isNull()) {
    qCritical() << "m_needs->model()->myUser().isNull()";
    emit finished();
    return;
  }
  FlatSet<qint64> userIds;
  QByteArray serverChecksum;
  if (myUser.isAdmin() && !response.allUserPicturesChecksum().isEmpty()) {
    userIds = engine()->userEngine()->allUsers().userIds();
    serverChecksum = response.allUserPicturesChecksum();
  } else {
    userIds = engine()->userToRoomRelationEngine()->userIdsByMutualRooms(myUser.userId());
    serverChecksum = response.byMutualRoomsUserPicturesChecksum();
  }
  if (userIds.isEmpty()) {
    qCritical() << "Empty usersIds";
    emit finished();
    return;
  }
  if (engine()->userPictureEngine()->usersPicturesChecksumByUsersIds(userIds) == serverChecksum) {
    emit finished();
    return;
  }
  m_userIdsToRequest = userIds.list();
  m_total = int(m_userIdsToRequest.size());
  doNextUserPictureRequest();
}

void UserPictureSyncRoutine::doNextUserPictureRequest() {
  if (m_userIdsToRequest.isEmpty()) {
    emit finished();
    return;
  }
  const qint64 userId = m_userIdsToRequest.takeFirst();
  const qint64 lastModified = engine()->userPictureEngine()->userPictureLastModifiedUtcMillisByUserId(userId);
  sendToServer(UserPictureRequest(Request::nextRequestId(), userId, lastModified));
}

void UserPictureSyncRoutine::process(const UserPictureResponse& response) {
  updateProgress(m_total - int(m_userIdsToRequest.size()), m_total);
  doNextUserPictureRequest();
  switch (response.status()) {
    case UserPictureResponse::CreatedOrUpdated:
      engine()->userPictureEngine()->createOrUpdateUserPicture(response.userPicture());
      break;
    case UserPictureResponse::StatusNotModified:
      break;
    case UserPictureResponse::StatusNotFound:
      engine()->userPictureEngine()->deleteUserPictureByUserId(response.userId());
      break;
    default:
      qCritical() << "Unexpected UserPictureResponse::Status";
      break;
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_UserPictureSyncRoutine.cpp"
