#include "controller/impl/ControllerImpl.h"

#include <QDebug>

#include "controller/ControllerNeeds.h"
#include "controller/SyncProgressInfo.h"
#include "controller/impl/AttachmentMetadataParserInteractionRoutine.h"
#include "controller/impl/AttachmentMiscInteractionRoutine.h"
#include "controller/impl/AttachmentUploadInteractionRoutine.h"
#include "controller/impl/ChartWatch.h"
#include "controller/impl/DiagnosticsInteractionRoutine.h"
#include "controller/impl/IntercomInteractionRoutine.h"
#include "controller/impl/LocalDataItemInteractionRoutine.h"
#include "controller/impl/MiscInteractionRoutine.h"
#include "controller/impl/PresenceStatusInteractionRoutine.h"
#include "controller/impl/ServerPropertyInteractionRoutine.h"
#include "controller/impl/Synchronizer.h"
#include "controller/impl/TextMessageInteractionRoutine.h"
#include "controller/impl/TypingStateInteractionRoutine.h"
#include "controller/impl/UserPictureSyncRoutine.h"
#include "controller/impl/UserSessionInfoInteractionRoutine.h"
#include "engine/Engine.h"
#include "engine/ServerPropertyEngine.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserSessionSettings.h"
#include "model_types/UserSet.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/ServerInfo.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ServerErrorEvent.h"
#include "protocol/SetUserSessionSettingsRequest.h"

Controller* Controller::createInstance(ControllerNeeds* needs) { return new controller_impl::ControllerImpl(needs); }

namespace controller_impl {

ControllerImpl::ControllerImpl(ControllerNeeds* needs)
    : m_needs(needs), m_model(needs->model()), m_network(needs->network()), m_chartWatch(new ChartWatch(m_network, this)) {
  connect(m_chartWatch, &ChartWatch::obstacleChanged, this, &Controller::chartObstacleChanged);
  // The order of creation is the order in which the routines receive one and the same message
  // or event.
  new TextMessageInteractionRoutine(m_needs, this);
  new LocalDataItemInteractionRoutine(m_needs, this, this);
  m_attachmentUploadInteractionRoutine = new AttachmentUploadInteractionRoutine(m_needs, this);
  new AttachmentMetadataParserInteractionRoutine(m_needs, this);
  new AttachmentMiscInteractionRoutine(m_needs, this);
  new IntercomInteractionRoutine(m_needs, this);
  new TypingStateInteractionRoutine(m_needs, this);
  new MiscInteractionRoutine(m_needs, this);
  new DiagnosticsInteractionRoutine(m_needs, this);
  new ServerPropertyInteractionRoutine(m_needs, this);
  new UserSessionInfoInteractionRoutine(m_needs, this);
  new PresenceStatusInteractionRoutine(m_needs, this);
  // Camera frames are decoded by handlers that the intercom routine makes per sender.

  connect(m_needs, &ControllerNeeds::userSessionSettingsChanged, this, &ControllerImpl::onConfigUpdated);
  connect(m_network, &Network::networkStateChanged, this, &ControllerImpl::onNetworkStateChanged);
  connect(m_network, &Network::networkMessage, this, &ControllerImpl::onIncomingMessage);

  if (m_network->isLoggedIn())
    startSyncCycle();
}

ControllerImpl::~ControllerImpl() = default;

void ControllerImpl::startSyncCycle() {
  m_isSyncCycleDue = false;
  endSyncCycle();
  m_synchronizer = new Synchronizer(m_needs, this, m_chartWatch);
  connect(m_synchronizer, &Synchronizer::syncProgressInfoChanged, this, &Controller::syncProgressInfoChanged);
  connect(m_synchronizer, &Synchronizer::userPictureSyncDue, this, &ControllerImpl::startUserPictureSync);
  m_synchronizer->startAndDeleteLater();
}

void ControllerImpl::startForceSyncUsers() {
  UserEngine* userEngine = m_model->engine()->userEngine();
  const UserSet users = userEngine->allUsers();
  for (const User& user : users.users()) {
    userEngine->updateUser(User(user.userId(), user.userName(), user.passwordHash(), user.status(), user.isAdmin(),
                                user.properties(), user.createdUtcMillis(), user.lastModifiedUtcMillis() + 1));
  }
  startSyncCycle();
}

void ControllerImpl::endSyncCycle() {
  // Deleted at once, so that no routine of the old cycle sends anything after the new one began.
  delete m_synchronizer.data();
  stopUserPictureSync();
}

void ControllerImpl::startDueSyncCycle() {
  // Started meanwhile (a login, the user), or the connection went: nothing is due any more.
  if (!m_isSyncCycleDue || !m_network->isLoggedIn()) {
    m_isSyncCycleDue = false;
    return;
  }
  startSyncCycle();
}

void ControllerImpl::startUserPictureSync() {
  stopUserPictureSync();
  m_userPictureSyncRoutine = new UserPictureSyncRoutine(m_needs, this);
  connect(m_userPictureSyncRoutine, &AbstractSyncRoutine::finished, m_userPictureSyncRoutine, &QObject::deleteLater);
  m_userPictureSyncRoutine->start();
}

void ControllerImpl::stopUserPictureSync() {
  // At once, like the cycle: a routine of an old cycle must not write or send anything more.
  delete m_userPictureSyncRoutine.data();
}

Controller::ChartObstacle ControllerImpl::chartObstacle() const { return m_chartWatch->obstacle(); }

const SyncProgressInfo& ControllerImpl::syncProgressInfo() const {
  static const SyncProgressInfo idle;
  return m_synchronizer ? m_synchronizer->syncProgressInfo() : idle;
}

void ControllerImpl::startAttachFilesWorkflow(qint64 textMessageId, const QList<QString>& files) {
  m_attachmentUploadInteractionRoutine->startAttachFilesWorkflow(textMessageId, files);
}

void ControllerImpl::startSendFilesWorkflow(qint64 roomId, const QList<QString>& files) {
  m_attachmentUploadInteractionRoutine->startSendFilesWorkflow(roomId, files);
}

void ControllerImpl::onConfigUpdated() {
  if (m_network->networkState() == NetworkState::LoggedIn)
    sendUserSessionSettings();
}

void ControllerImpl::sendUserSessionSettings() {
  m_network->sendToServer(SetUserSessionSettingsRequest(Request::nextRequestId(), m_needs->userSessionSettings()));
}

void ControllerImpl::onNetworkStateChanged() {
  switch (m_network->networkState().value()) {
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      stopUserPictureSync();
      m_model->onLoggedOut();
      break;
    case NetworkState::LoggedIn:
      sendUserSessionSettings();
      m_chartWatch->onLoggedIn();
      startSyncCycle();
      m_model->onLoggedIn();
      m_model->engine()->serverPropertyEngine()->setQueldaServerId(m_network->serverInfo().serverId());
      break;
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggingOut:
      break;
  }
}

void ControllerImpl::onIncomingMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::ServerErrorEvent:
      process(static_cast<const ServerErrorEvent&>(message));
      break;
    case NetworkMessageType::DataSyncRequiredEvent:
      process(static_cast<const DataSyncRequiredEvent&>(message));
      break;
    default:
      break;
  }
}

void ControllerImpl::process(const ServerErrorEvent& event) { qCritical() << event.toString(); }

// A server announces each change on its own: thousands of members added at once come as thousands
// of these in one read. Each ends the cycle in progress, and one new cycle starts once the messages
// read so far are handled, instead of one per event, each building the whole local chart only to
// be ended by the next before its answer could come.
void ControllerImpl::process(const DataSyncRequiredEvent&) {
  m_chartWatch->onChangeAnnounced();
  endSyncCycle();
  if (m_isSyncCycleDue)
    return;
  m_isSyncCycleDue = true;
  QMetaObject::invokeMethod(this, &ControllerImpl::startDueSyncCycle, Qt::QueuedConnection);
}

}  // namespace controller_impl

#include "controller/impl/moc_ControllerImpl.cpp"
#include "controller/moc_Controller.cpp"
#include "controller/moc_ControllerNeeds.cpp"
