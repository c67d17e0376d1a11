/*
 * Ties the model together: it builds the pools and watchers as its children, takes ownership of
 * the engine and passes the children's events on through one modelEvent signal. The connections
 * made here are direct, so a receiver runs inside the emit of the child that raised the event. An
 * intercom state change is treated specially: the master user's summary is rebuilt before the
 * event is passed on. Engine events are looked at here just to notice the creation of my own user
 * record.
 */
#include "model/Model.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model/AttachmentDownloaderPool.h"
#include "model/AttachmentUploadProgressPool.h"
#include "model/CRoom.h"
#include "model/DownloadPathGuard.h"
#include "model/IntercomState.h"
#include "model/ModelEvents.h"
#include "model/MyUserWatcher.h"
#include "model/NavigationHistory.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "model/UnreadTextMessagesSummaryWatcher.h"
#include "model/UserPool.h"
#include "model/impl/MyRoomsOrder.h"
#include "model/impl/OnlineUsersWatcherIndex.h"
#include "model/impl/RoomDisplayNameWatcherIndex.h"
#include "model/impl/RoomIntercomSummaryWatcherIndex.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"

#include "engine/entity_watchers/RoomsDisplayNamesWatcher.h"

// The order of the children is the order in which they hear every event: keep it.
Model::Model(const QString& userName, const ModelConfig& config, Engine* engine, Network* network)
    : QObject(nullptr), m_userName(userName), m_modelConfig(config), m_engine(engine), m_network(network) {
  // myUserId() and myUser() go straight through this pointer, so it must be set before a child
  // that asks for either is built.
  m_myUserWatcher = new MyUserWatcher(m_userName, m_engine, m_network, this);
  m_userPool = new UserPool(this);
  m_roomPool = new RoomPool(this);
  m_attachmentUploadProgressPool = new AttachmentUploadProgressPool(m_engine, this);
  m_attachmentDownloaderPool = new AttachmentDownloaderPool(this);
  m_unreadTextMessagesSummaryWatcher = new UnreadTextMessagesSummaryWatcher(this, this);
  m_masterUserIntercomSummary = UserIntercomSummary();
  m_pingTimes = PingTimes();
  m_userSessionInfoList = UserSessionInfoList();
  m_navigationHistory = new NavigationHistory(this, this);
  // From here the engine is a child of the model and is deleted along with it.
  m_engine->setParent(this);

  // Connected before MyRoomsOrder is built below, which connects to the same signal in its
  // constructor, so for one engine event the model's handler runs before that one.
  connect(m_engine, &Engine::engineEvent, this, &Model::onEngineEvent, Qt::DirectConnection);
  connect(m_myUserWatcher, &MyUserWatcher::modelEvent, this, &Model::onModelEvent, Qt::DirectConnection);
  connect(m_userPool, &UserPool::modelEvent, this, &Model::onModelEvent, Qt::DirectConnection);
  connect(m_roomPool, &RoomPool::modelEvent, this, &Model::onModelEvent, Qt::DirectConnection);
  connect(m_attachmentUploadProgressPool, &AttachmentUploadProgressPool::modelEvent, this, &Model::onModelEvent,
          Qt::DirectConnection);
  connect(m_attachmentDownloaderPool, &AttachmentDownloaderPool::modelEvent, this, &Model::onModelEvent,
          Qt::DirectConnection);
  connect(m_navigationHistory, &NavigationHistory::modelEvent, this, &Model::onModelEvent, Qt::DirectConnection);
  // Last, so that the watchers announce a presence change after the model has passed it on.
  m_onlineUsersWatcherIndex = new model_impl::OnlineUsersWatcherIndex(this);
  m_myRoomsOrder = new model_impl::MyRoomsOrder(this);
  m_roomIntercomSummaryWatcherIndex = new model_impl::RoomIntercomSummaryWatcherIndex(this);
  m_roomDisplayNameWatcherIndex = new model_impl::RoomDisplayNameWatcherIndex(this);
}

void Model::allowDownloadDirPath(const QString& dirPath) {
  if (dirPath.isEmpty())
    return;
  // The folders in force stay allowed: an empty list stood for the system's download location.
  QStringList paths = DownloadPathGuard::effectiveDirPaths(m_modelConfig.downloadDirPaths());
  if (paths.contains(dirPath))
    return;
  paths.append(dirPath);
  m_modelConfig.setDownloadDirPaths(paths);
}

Model::~Model() = default;

// Gives -1 while neither the network nor a stored record knows my id; callers have to expect that.
qint64 Model::myUserId() const {
  return m_myUserWatcher->myUserId();
}

User Model::myUser() const {
  return m_myUserWatcher->myUser();
}

QString Model::roomDisplayName(qint64 roomId) const {
  // Fetched on the first call and kept for later ones, so the constructor does not need it.
  if (!m_roomsDisplayNamesWatcher)
    m_roomsDisplayNamesWatcher = RoomsDisplayNamesWatcher::instance(m_engine);
  return m_roomsDisplayNamesWatcher->roomDisplayName(roomId, myUserId());
}

bool Model::isMyTextMessage(qint64 textMessageId) const {
  TextMessageEngine* textMessageEngine = m_engine->textMessageEngine();
  // Without a text message engine the message counts as not found, which is logged below. The
  // caller gets false both for that and for another user's message.
  const TextMessage textMessage =
      textMessageEngine ? textMessageEngine->findTextMessageByTextMessageId(textMessageId) : TextMessage();
  if (textMessage.isNull()) {
    qCritical() << "TextMessage not found by textMessageId=" << textMessageId;
    return false;
  }
  return textMessage.userId() == myUserId();
}

const UnreadTextMessagesSummary& Model::unreadTextMessagesSummary() const {
  return m_unreadTextMessagesSummaryWatcher->unreadTextMessagesSummary();
}

void Model::setUserSessionInfoList(const UserSessionInfoList& list) {
  if (list == m_userSessionInfoList)
    return;
  // Stored before the event, so that receivers who read the list back get the new one. An equal
  // list has already returned above and raises no event.
  m_userSessionInfoList = list;
  emit modelEvent(UserSessionInfoListChangedModelEvent());
}

void Model::setPingTimes(const PingTimes& pingTimes) {
  if (pingTimes == m_pingTimes)
    return;
  m_pingTimes = pingTimes;
  emit modelEvent(PingTimesChangedModelEvent());
}

void Model::onLoggedIn() {}

void Model::onLoggedOut() {
  m_userPool->onNetworkStateChangedToNotOnline();
  // A copy: a receiver of the events may add rooms.
  const QList<CRoom*> rooms = m_roomPool->rooms();
  for (CRoom* room : rooms)
    room->roomRemoteControlSummary()->clearSummary();
  // Goes through the setter, so a list that is already empty raises no event.
  setUserSessionInfoList(UserSessionInfoList());
}

// Rebuilds the summary from the four switches of each room in the pool. With listen and talk on in
// room 5 and talk on in room 8, audio is received from {5} and streamed to {5, 8}, and both camera
// sets stay empty. It emits nothing itself: onModelEvent() compares the values before and after.
void Model::updateMyUserIntercomSummary() {
  const User user = myUser();
  if (user.isNull()) {
    qCritical() << "No myUser().isNull()";
    // Without a user record there is no user id to put into a summary, so the old one is dropped
    // rather than kept.
    m_masterUserIntercomSummary = UserIntercomSummary();
    return;
  }
  FlatSet<qint64> receiveAudioFrom;
  FlatSet<qint64> streamAudioTo;
  FlatSet<qint64> receiveCameraFrom;
  FlatSet<qint64> streamCameraTo;
  for (const CRoom* room : m_roomPool->rooms()) {
    const IntercomState* state = room->intercomState();
    if (state->isListenEnabled())
      receiveAudioFrom.insert(room->roomId());
    if (state->isTalkEnabled())
      streamAudioTo.insert(room->roomId());
    if (state->isWatchVideoEnabled())
      receiveCameraFrom.insert(room->roomId());
    if (state->isVideoStreamEnabled())
      streamCameraTo.insert(room->roomId());
  }
  // Replaced as a whole, so a room that has left the pool or been switched off drops out without
  // separate handling.
  m_masterUserIntercomSummary =
      UserIntercomSummary(user.userId(), receiveAudioFrom, streamAudioTo, receiveCameraFrom, streamCameraTo);
}

void Model::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::UserCreated)
    return;
  const qint64 userId = static_cast<const UserCreatedEngineEvent&>(event).userId();
  // The event is used for its id alone; the name compared below has to be read from the engine.
  const User user = m_engine->userEngine()->findUserByUserId(userId);
  if (user.isNull()) {
    qCritical() << EngineError::msgUserNotFoundByUserId(userId);
    return;
  }
  // Matched by name and not by id, because over a new database my id can be unknown until this
  // very record exists.
  if (user.userName() == m_userName)
    emit modelEvent(MyUserCreatedModelEvent());
}

void Model::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::IntercomStateChanged) {
    emit modelEvent(event);
    return;
  }
  // A copy, because the next call overwrites the member and the old value is needed for the
  // comparison.
  const UserIntercomSummary before = m_masterUserIntercomSummary;
  // Must come before the event is passed on, so that its receivers already read the new master
  // summary.
  updateMyUserIntercomSummary();
  emit modelEvent(event);
  // The second event follows the first, and only when the summary really differs. A state change
  // that leaves the four sets as they were sends just the first.
  if (m_masterUserIntercomSummary != before)
    emit modelEvent(MyUserIntercomSummaryChangedEvent());
}

#include "model/moc_Model.cpp"
