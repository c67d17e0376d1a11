/*
 * Runs the client's session with the server: connection, handshake, login, requests, logout and
 * the voice link. Public calls and connection events mostly just set a state;
 * onNetworkStateChanged() then does the work of entering it, such as building or dropping the
 * connection thread. A login passes through handshake, connection initialization and login
 * request, each sent when the answer to the previous one arrives. Several handlers compare the
 * reporting thread with the current one, so that a replaced connection cannot disturb its
 * successor.
 */
#include "network/impl/NetworkImpl.h"

#include <QDebug>
#include <QTimer>

#include <utility>

#include "core/prime/ApnsEnvironment.h"
#include "core/time/MonotonicClock.h"
#include "media/voice_engine/VoipConfig.h"
#include "model_types/ClientType.h"
#include "network/AudioSetConfig.h"
#include "network/NetworkNeeds.h"
#include "network/NetworkState.h"
#include "network/ProxySettings.h"
#include "network/RequestWatcher.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateTrust.h"
#include "network/UserLoginSettings.h"
#include "network/impl/DuplicateRequestDetector.h"
#include "network/impl/NetworkStateMachine.h"
#include "network/impl/NetworkTrafficStatistician.h"
#include "network/impl/PendingRequestWatcherQueue.h"
#include "network/impl/TcpConnectionThread.h"
#include "network/impl/VoipHandler.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/Response.h"
#include "protocol/UdpCryptKeyChangedEvent.h"

Network* Network::createImpl(NetworkNeeds* needs, QObject* parent) { return new network_impl::NetworkImpl(needs, parent); }

namespace network_impl {

namespace {

constexpr int ClientProtocolVersion = 21;

}  // namespace

NetworkImpl::NetworkImpl(NetworkNeeds* needs, QObject* parent)
    : Network(parent),
      m_needs(needs),
      m_stateMachine(new NetworkStateMachine(this)),
      m_duplicateRequestDetector(new DuplicateRequestDetector(this)),
      m_pendingRequestWatcherQueue(new PendingRequestWatcherQueue(this)),
      m_networkTrafficStatistician(new NetworkTrafficStatistician(this)) {
  // Signals that cross threads are queued with copies of their arguments, which needs these types
  // known to the meta-type system.
  qRegisterMetaType<VoipConfig>();
  qRegisterMetaType<AudioSetConfig>();
  qRegisterMetaType<ProxySettings>();
  qRegisterMetaType<NetworkIntercomSummary>();
  qRegisterMetaType<TcpConnectionError>();
  qRegisterMetaType<VoipStats>();
  qRegisterMetaType<ServerCertificateRefusal>();

  connect(m_needs, &NetworkNeeds::voipConfigChanged, this, &NetworkImpl::onVoipConfigChanged);
  connect(m_needs, &NetworkNeeds::audioSetConfigChanged, this, &NetworkImpl::onAudioSetConfigChanged);
  connect(m_needs, &NetworkNeeds::proxySettingsChanged, this, &NetworkImpl::onProxySettingsChanged);
  connect(m_stateMachine, &NetworkStateMachine::changed, this, &NetworkImpl::onNetworkStateChanged);
  connect(m_networkTrafficStatistician, &NetworkTrafficStatistician::networkTrafficStatsChanged, this,
          &Network::networkTrafficStatsChanged);
}

NetworkImpl::~NetworkImpl() {
  // Nothing is sent and no state change is announced: the children simply go.
  disconnect(m_stateMachine, nullptr, this, nullptr);
  letTcpConnectionThreadGo();
  if (m_voipHandler) {
    // Otherwise the handler's destroyed signal would still reset the voice statistics and emit
    // voipStatsChanged() from an object that is going away.
    disconnect(m_voipHandler.data(), nullptr, this, nullptr);
    delete m_voipHandler.data();
  }
}

const NetworkState& NetworkImpl::networkState() const { return m_stateMachine->state(); }

bool NetworkImpl::isLoggedIn() const { return networkState() == NetworkState::LoggedIn; }

const NetworkTrafficStats& NetworkImpl::networkTrafficStats() const {
  return m_networkTrafficStatistician->networkTrafficStats();
}

TcpConnectionThread* NetworkImpl::tcpConnectionThread() const { return m_tcpConnectionThread.data(); }

VoipHandler* NetworkImpl::voipHandler() const { return m_voipHandler.data(); }

void NetworkImpl::setState(int state) { m_stateMachine->setState(NetworkState(NetworkState::Value(state))); }

void NetworkImpl::login() {
  // Entering Offline drops the old connection and its session data, whatever the state was;
  // entering Connecting then builds a new thread. Calling this while logged in is therefore a full
  // reconnect.
  setState(NetworkState::Offline);
  setState(NetworkState::Connecting);
}

void NetworkImpl::logout() { setState(NetworkState::LoggingOut); }

void NetworkImpl::onApplicationStateChanged(Qt::ApplicationState state) {
  qDebug() << "Application state changed to" << int(state);
}

// Returns true when the dialog was requested, which means that the user is not logged in.
bool NetworkImpl::showLoginDialogIfNeeded() {
  if (isLoggedIn()) return false;
  emit showLoginDialogRequested();
  return true;
}

// A redirect target takes precedence over the configured address until disconnectFromServer()
// clears it. The TCP connection and the voice link both ask here and so go to the same server.
HostPort NetworkImpl::serverHostPort() const {
  if (!m_redirectHostPort.isNull()) return m_redirectHostPort;
  const UserLoginSettings settings = m_needs->userLoginSettings();
  return HostPort(settings.queldaServerHost(), settings.queldaServerPort());
}

// --- Sending ---

RequestWatcher* NetworkImpl::createRequestWatcher(const Request& request, QObject* source) {
  auto* watcher = new RequestWatcher(request, source, this);
  // Receivers hear of the watcher only after the sending call has returned.
  m_unannouncedRequestWatchers.append(watcher);
  // The watcher is the timer's context: if it is deleted before the event loop runs, the call is
  // dropped along with it.
  QTimer::singleShot(0, watcher, [this, watcher] { announceRequestWatcher(watcher); });
  return watcher;
}

void NetworkImpl::announceRequestWatcher(RequestWatcher* watcher) {
  // Both the posted call and an early answer can lead here. Whoever removes the watcher from the
  // list announces it, and the second caller finds nothing, so it is announced once.
  if (!m_unannouncedRequestWatchers.removeOne(watcher)) return;
  emit requestWatcherCreated(watcher);
}

// The connection hands on many received messages in one turn of the event loop: the answer to a
// request sent while one of them was handled can come in that same turn, before the posted
// announcement of its watcher. Whoever follows the watcher (the request overlay) hears of it
// first, so that it sees the answer too instead of waiting for it for ever.
void NetworkImpl::announceRequestWatchersAnsweredBy(const NetworkMessage& message) {
  if (m_unannouncedRequestWatchers.isEmpty() || !message.isResponse()) return;
  const int requestId = static_cast<const Response&>(message).requestId();
  // Announcing removes entries from the member list, and receivers may send further requests that
  // add some, so the loop walks a copy.
  const QList<QPointer<RequestWatcher>> waiting = m_unannouncedRequestWatchers;
  for (const QPointer<RequestWatcher>& watcher : waiting) {
    if (!watcher) {
      // The guarded pointer is null because the watcher was deleted before its announcement; only
      // the list entry is left to remove.
      m_unannouncedRequestWatchers.removeOne(watcher);
    } else if (watcher->request().requestId() == requestId) {
      announceRequestWatcher(watcher);
    }
  }
}

// With a source, a request made while not logged in is queued and starts a login if none is under
// way. Without one it is neither checked for duplicates nor queued.
RequestWatcher* NetworkImpl::sendUserTriggeredRequest(const Request& request, QObject* source) {
  if (!source) return sendWatchedRequest(request);
  RequestWatcher* watcher = createRequestWatcher(request, source);
  if (m_duplicateRequestDetector->checkForDuplication(request)) {
    // A duplicate is not sent, but its watcher is still returned and announced, so the caller can
    // see why nothing happens.
    watcher->setRequestCanceledDueToDuplication(true);
    return watcher;
  }
  if (isLoggedIn()) {
    sendToServer(request);
  } else {
    // Queued before login() starts changing states. While a login is already under way the request
    // just joins the queue and the attempt is not disturbed.
    m_pendingRequestWatcherQueue->append(watcher);
    if (networkState().isOfflineOrServerUnreachable()) login();
  }
  return watcher;
}

RequestWatcher* NetworkImpl::sendWatchedRequest(const Request& request) {
  RequestWatcher* watcher = createRequestWatcher(request, nullptr);
  // When not logged in, the request is neither sent nor kept for later; the caller gets a watcher
  // all the same.
  if (isLoggedIn()) sendToServer(request);
  return watcher;
}

void NetworkImpl::sendToServer(const NetworkMessage& message) {
  // Handshake, connection initialization, login and logout requests go to the thread directly,
  // since they are sent in states that this check turns away.
  if (!isLoggedIn()) {
    qWarning() << "Cannot send this NetworkMessage to the server because network state is not online; networkMessage="
               << message.toString();
    return;
  }
  if (!m_tcpConnectionThread) {
    qCritical() << "m_tcpConnectionThread == nullptr";
    return;
  }
  m_tcpConnectionThread->sendToServer(message);
}

// --- States ---

void NetworkImpl::onNetworkStateChanged() {
  const NetworkState state = m_stateMachine->state();
  const NetworkState previousState = m_stateMachine->previousState();
  // The wish to be asked about a changed certificate belongs to one connection attempt. It lasts
  // through Connecting and Authenticating and ends with any other state.
  if (state != NetworkState::Connecting && state != NetworkState::Authenticating)
    m_isChangedCertificateQuestionWanted = false;
  switch (state.value()) {
    case NetworkState::Offline:
    case NetworkState::ServerUnreachable:
      disconnectFromServer();
      break;
    case NetworkState::Connecting:
      // Errors and refusal describe the latest attempt, so they stay readable while offline and
      // are cleared when the next one begins.
      m_lastTcpConnectionErrors.clear();
      m_lastServerCertificateRefusal = ServerCertificateRefusal();
      disconnectFromServer();
      recreateTcpConnectionThread();
      break;
    case NetworkState::Authenticating:
      break;
    case NetworkState::LoggedIn:
      // onDisconnectedFromServer() measures from here how long the session lasted.
      m_loggedInSinceMillis = MonotonicClock::nowMillis();
      break;
    case NetworkState::LoggingOut:
      if (previousState == NetworkState::LoggedIn && m_tcpConnectionThread) {
        // The state is already LoggingOut, so sendToServer() of this class would refuse the
        // message. The logout completes when the server closes the connection; without a session
        // to end, it goes to Offline directly.
        m_tcpConnectionThread->sendToServer(LogoutRequest(Request::nextRequestId()));
      } else {
        setState(NetworkState::Offline);
      }
      break;
    default:
      qCritical() << "Unexpected networkState" << int(state.value());
      break;
  }
  emit networkStateChanged();
  const bool isNowLoggedIn = state == NetworkState::LoggedIn;
  // Emitted only when the logged-in status flips: LoggedIn to LoggingOut reports false, and the
  // following step to Offline reports nothing more.
  if (isNowLoggedIn != (previousState == NetworkState::LoggedIn)) emit loginStatusChanged(isNowLoggedIn);
}

// Forgets everything learned from the server, including the redirect, so the next attempt starts
// at the configured address again. The voice link goes too, because it was built with this
// session's id and key.
void NetworkImpl::disconnectFromServer() {
  m_redirectHostPort = HostPort();
  m_serverInfo = ServerInfo();
  m_userSessionId.clear();
  m_myUserId = -1;
  m_isCloudModeEnabled = false;
  m_udpCryptKey.clear();
  letTcpConnectionThreadGo();
  deleteVoipHandler();
}

void NetworkImpl::letTcpConnectionThreadGo() {
  if (!m_tcpConnectionThread) return;
  TcpConnectionThread* thread = m_tcpConnectionThread.data();
  // Cleared before the thread winds down, so handlers that compare threads ignore whatever it
  // still reports. The thread deletes itself once finished, and nobody waits for it here.
  m_tcpConnectionThread.clear();
  disconnect(thread, nullptr, this, nullptr);
  disconnect(thread, nullptr, m_networkTrafficStatistician, nullptr);
  thread->exitAndDeleteLaterWhenFinished();
}

void NetworkImpl::recreateTcpConnectionThread() {
  letTcpConnectionThreadGo();
  const HostPort hostPort = serverHostPort();
  // Each address has its own pin: a redirect target is trusted on its own, never through the
  // pin of the server that sent the client there.
  const QByteArray pin = m_needs->serverCertificatePinStore()->pinnedFingerprint(hostPort);
  auto* thread = new TcpConnectionThread(hostPort, m_needs->proxySettings(), pin, this);
  m_tcpConnectionThread = thread;
  connect(thread, &TcpConnectionThread::incomingNetworkMessage, this, &NetworkImpl::onIncomingNetworkMessage);
  connect(thread, &TcpConnectionThread::connectedToServer, this, &NetworkImpl::onConnectedToServer);
  connect(thread, &TcpConnectionThread::disconnectedFromServer, this, &NetworkImpl::onDisconnectedFromServer);
  connect(thread, &TcpConnectionThread::tcpConnectionError, this, &NetworkImpl::onTcpConnectionError);
  connect(thread, &TcpConnectionThread::serverCertificateRefused, this, &NetworkImpl::onServerCertificateRefused);
  connect(thread, &TcpConnectionThread::oversizedMessageRefused, this,
          [this, thread](NetworkMessageType type, qint64 size) {
            // The same check as in the handlers: a refusal reported by a replaced connection is
            // not passed on.
            if (thread == m_tcpConnectionThread) emit oversizedMessageRefused(type, size);
          });
  connect(thread, &TcpConnectionThread::clientServerTimeDiffReceived, this,
          &NetworkImpl::onClientServerTimeDiffReceived);
  connect(thread, &TcpConnectionThread::tcpBytesSent, m_networkTrafficStatistician,
          &NetworkTrafficStatistician::onTcpBytesSent);
  connect(thread, &TcpConnectionThread::tcpBytesReceived, m_networkTrafficStatistician,
          &NetworkTrafficStatistician::onTcpBytesReceived);
  // Started after all connections are made, so that no early signal is lost.
  thread->start(QThread::InheritPriority);
}

// --- The connection sequence ---

void NetworkImpl::onConnectedToServer(TcpConnectionThread* thread) {
  if (thread != m_tcpConnectionThread) return;
  const UserLoginSettings settings = m_needs->userLoginSettings();
  // Names the address from the user's settings even when connected to a redirect target.
  thread->sendToServer(HandshakeRequest(Request::nextRequestId(), ClientProtocolVersion,
                                        HostPort(settings.queldaServerHost(), settings.queldaServerPort()),
                                        NetworkMessageType::all()));
}

void NetworkImpl::onIncomingNetworkMessage(const NetworkMessage& message, TcpConnectionThread* thread) {
  if (thread != m_tcpConnectionThread) return;
  switch (message.type().value()) {
    case NetworkMessageType::HandshakeResponse:
      // The session's own messages are handled before they are passed on, so receivers of
      // networkMessage() already find the state that followed from them.
      handle(static_cast<const HandshakeResponse&>(message), thread);
      break;
    case NetworkMessageType::InitConnectionResponse:
      handle(static_cast<const InitConnectionResponse&>(message), thread);
      break;
    case NetworkMessageType::LoginResponse:
      handle(static_cast<const LoginResponse&>(message));
      break;
    case NetworkMessageType::UdpCryptKeyChangedEvent:
      m_udpCryptKey = static_cast<const UdpCryptKeyChangedEvent&>(message).udpCryptKey();
      if (m_voipHandler) m_voipHandler->setUdpCryptKey(m_udpCryptKey);
      // The key is kept for voice handlers created later and given to the present one. This event
      // is not passed on to receivers.
      return;
    default:
      break;
  }
  announceRequestWatchersAnsweredBy(message);
  emit networkMessage(message);
}

void NetworkImpl::handle(const HandshakeResponse& response, TcpConnectionThread* thread) {
  m_serverInfo = ServerInfo(response.minProtocolVersionSupportedByServer(),
                            response.maxProtocolVersionSupportedByServer(), response.queldaServerId(),
                            response.networkMessageTypesSupportedByServer());
  if (response.error().hasError()) {
    qWarning() << "Handshake refused by the server:" << response.error().toString();
    setState(NetworkState::Offline);
    disconnectFromServer();
    return;
  }
  if (!response.hasRedirect()) {
    thread->sendToServer(InitConnectionRequest(Request::nextRequestId(), m_userSessionId));
    return;
  }
  // The state's time-out is not restarted: a server that keeps redirecting ends as unreachable.
  qInfo() << "Redirected to" << response.redirectHostPort().toString();
  // The order matters, since disconnectFromServer() clears the redirect. With A configured and a
  // redirect to B, setting the address first would lead back to A. The state stays as it was, so
  // no state signals appear.
  disconnectFromServer();
  m_redirectHostPort = response.redirectHostPort();
  recreateTcpConnectionThread();
}

void NetworkImpl::handle(const InitConnectionResponse& response, TcpConnectionThread* thread) {
  switch (response.status()) {
    case InitConnectionResponse::StatusLoginRequired: {
      // The state changes before the request leaves, so the answer is met in Authenticating.
      setState(NetworkState::Authenticating);
      const UserLoginSettings settings = m_needs->userLoginSettings();
      thread->sendToServer(LoginRequest(Request::nextRequestId(), settings.userName(), settings.password(),
                                        ClientType::currentType(), m_needs->clientDeviceToken(),
                                        ApnsEnvironment::isProduction()));
      return;
    }
    case InitConnectionResponse::StatusIsLoggedIn:
      return;
    case InitConnectionResponse::StatusUnknownError:
      qCritical() << "Unknown server error";
      return;
  }
  qCritical() << "Unexpected initConnectionResponse.status():" << int(response.status());
}

void NetworkImpl::handle(const LoginResponse& response) {
  switch (response.status().value()) {
    case LoginResponseStatus::Success:
      // Session data is stored before the state changes, so receivers of loginStatusChanged() can
      // already read it.
      m_userSessionId = response.userSessionId();
      m_myUserId = response.userId();
      m_isCloudModeEnabled = response.isCloudModeEnabled();
      setState(NetworkState::LoggedIn);
      deleteVoipHandler();
      return;
    case LoginResponseStatus::NoSuchUserError:
    case LoginResponseStatus::InvalidPasswordError:
    case LoginResponseStatus::UnknownError:
      break;
    default:
      qCritical() << "Unexpected loginResponse.status():" << int(response.status().value());
      break;
  }
  // A refused login ends in Offline, not in ServerUnreachable, after which another attempt would
  // follow.
  setState(NetworkState::Offline);
}

void NetworkImpl::onDisconnectedFromServer(TcpConnectionThread* thread) {
  if (thread != m_tcpConnectionThread) return;
  const NetworkState state = networkState();
  // While logging out, the loss of the connection is the expected end and does not cause a
  // reconnect.
  if (state == NetworkState::LoggingOut) {
    setState(NetworkState::Offline);
    return;
  }
  // A loss before the login completed means the server cannot serve us now: wait for the
  // back-off pause. So does a session the server ended at once, however it keeps doing so.
  const bool wasLoggedInLongEnough =
      state == NetworkState::LoggedIn &&
      MonotonicClock::nowMillis() - m_loggedInSinceMillis >= MinLoginLifetimeForImmediateReconnectMillis;
  if (wasLoggedInLongEnough) {
    login();
  } else {
    qInfo() << "Connection lost in state" << state.name() << "; the next attempt follows after a pause";
    setState(NetworkState::ServerUnreachable);
  }
}

void NetworkImpl::appendTcpConnectionError(const TcpConnectionError& error) {
  // Beyond MaxLastTcpConnectionErrors the oldest entries go first, so the latest failures remain.
  m_lastTcpConnectionErrors.append(error);
  while (m_lastTcpConnectionErrors.size() > MaxLastTcpConnectionErrors) m_lastTcpConnectionErrors.removeFirst();
}

// Only records the error; the state is left to the other handlers.
void NetworkImpl::onTcpConnectionError(const TcpConnectionError& error) { appendTcpConnectionError(error); }

void NetworkImpl::onServerCertificateRefused(const ServerCertificateRefusal& connectionRefusal) {
  qWarning() << "Server certificate refused:" << connectionRefusal.toString();
  // Taken before setState(Offline) below, which clears the flag. Exchanging it also makes one wish
  // lead to one question at most.
  const bool isChangedCertificateQuestionWanted = std::exchange(m_isChangedCertificateQuestionWanted, false);
  // The refusal is marked when the pin is the certificate this profile itself accepted for that
  // address. The check for an empty pin keeps two empty values from counting as a match.
  const ServerCertificateRefusal refusal = connectionRefusal.withPinTrustedByThisProfile(
      !connectionRefusal.pinnedSha256Fingerprint().isEmpty() &&
      m_needs->certificateTrustedByThisProfile(connectionRefusal.hostPort()) ==
          connectionRefusal.pinnedSha256Fingerprint());
  // Offline, not unreachable: retrying cannot help until the user decides about the certificate.
  setState(NetworkState::Offline);
  // Stored before the signal, so receivers that ask for the last refusal find this one.
  m_lastServerCertificateRefusal = refusal;
  appendTcpConnectionError(TcpConnectionError(QStringLiteral("ServerCertificateRefused"), refusal.displayText(),
                                              QStringLiteral("The server's certificate was refused."),
                                              refusal.hostPort()));
  emit serverCertificateRefused(refusal);
  ServerCertificateTrust* trust = certificateTrust();
  // Without an asker the refusal is still recorded and announced, but no question is put to the
  // user.
  if (!trust) return;
  trust->onServerCertificateRefused(refusal);
  if (isChangedCertificateQuestionWanted) trust->askToTrustInPlaceOfThePin(refusal);
}

bool NetworkImpl::askToTrustChangedServerCertificate() {
  // Checked before login(), because entering Connecting clears the last refusal. False means that
  // no attempt was started.
  if (!m_lastServerCertificateRefusal.canReplaceThePinOnRequest() || !certificateTrust()) return false;
  // What the strip showed may be old: the question is about what the server presents now.
  login();
  // Set after login(), whose step through Offline would have cleared it.
  // onServerCertificateRefused() picks it up if the new attempt is refused again.
  m_isChangedCertificateQuestionWanted = true;
  return true;
}

// Created on first use and then kept. While the host supplies no asker this returns null and tries
// again at the next call.
ServerCertificateTrust* NetworkImpl::certificateTrust() {
  if (m_certificateTrust) return m_certificateTrust;
  ServerCertificateTrustAsker* asker = m_needs->serverCertificateTrustAsker();
  if (!asker) return nullptr;
  m_certificateTrust = new ServerCertificateTrust(m_needs->serverCertificatePinStore(), asker, this);
  connect(m_certificateTrust, &ServerCertificateTrust::certificatePinned, this,
          [this](const ServerCertificateRefusal& refusal) {
            // Remembered for this profile as well as in the pin store, so that a later refusal can
            // tell whether this profile accepted the old pin.
            m_needs->rememberCertificateTrustedByThisProfile(refusal.hostPort(), refusal.sha256Fingerprint());
            // The user's consent resumes the connection by itself, unless another attempt is
            // already under way.
            if (networkState().isOfflineOrServerUnreachable()) login();
          });
  return m_certificateTrust;
}

void NetworkImpl::onProxySettingsChanged() {
  // Offline there is nothing to rebuild, as the next connection reads the proxy settings afresh.
  // In every other state, including the pause after a failure, the change reconnects at once.
  if (networkState() == NetworkState::Offline) return;
  login();
}

void NetworkImpl::onClientServerTimeDiffReceived(qint64 diffMillis) {
  if (m_voipHandler) m_voipHandler->setClientServerTimeDiff(diffMillis);
}

// --- The voice link ---

void NetworkImpl::setNetworkIntercomSummary(const NetworkIntercomSummary& summary) {
  // Stored first, because recreateVoipHandler() passes the member on to the new handler.
  m_networkIntercomSummary = summary;
  // Either direction alone keeps the voice link: switching off listening while talking stays on
  // updates the handler, and switching off both deletes it.
  if (summary.isListeningEnabled() || summary.isTalkingEnabled()) {
    if (m_voipHandler) {
      m_voipHandler->setNetworkIntercomSummary(summary);
    } else {
      recreateVoipHandler();
    }
  } else {
    deleteVoipHandler();
  }
}

void NetworkImpl::recreateVoipHandler() {
  deleteVoipHandler();
  // Session id, server address and proxy are handed over only here, so the handler keeps them for
  // its lifetime. Key, configs and summary can still be changed through its setters.
  auto* handler = new VoipHandler(m_userSessionId, serverHostPort(), m_needs->proxySettings(), m_needs->voipConfig(),
                                  m_needs->audioSetConfig(), m_networkIntercomSummary, m_udpCryptKey, this);
  m_voipHandler = handler;
  connect(handler, &VoipHandler::voipStatsChanged, this, &NetworkImpl::onVoipStatsChanged);
  // However the handler comes to be deleted, the statistics fall back to their default and
  // receivers are told, so no numbers of an ended link remain.
  connect(handler, &QObject::destroyed, this, [this] {
    m_voipStats = VoipStats();
    emit voipStatsChanged();
  });
  connect(handler, &VoipHandler::nextAudioFrameReceived, this, &Network::nextAudioFrameIsReadyToBeRecorded);
  connect(handler, &VoipHandler::udpBytesSent, m_networkTrafficStatistician,
          &NetworkTrafficStatistician::onUdpBytesSent);
  connect(handler, &VoipHandler::udpBytesReceived, m_networkTrafficStatistician,
          &NetworkTrafficStatistician::onUdpBytesReceived);
}

// Deleting null does nothing, so callers need not check whether a handler exists.
void NetworkImpl::deleteVoipHandler() { delete m_voipHandler.data(); }

void NetworkImpl::onVoipConfigChanged() {
  // Without a handler the change can be ignored, as the next one is built from the current config.
  // The audio config below works the same way.
  if (m_voipHandler) m_voipHandler->setVoipConfig(m_needs->voipConfig());
}

void NetworkImpl::onAudioSetConfigChanged() {
  if (m_voipHandler) m_voipHandler->setAudioSetConfig(m_needs->audioSetConfig());
}

void NetworkImpl::onVoipStatsChanged(const VoipStats& stats) {
  // Stored first, because voipStatsChanged() carries no value and receivers read it from here.
  m_voipStats = stats;
  emit voipStatsChanged();
}

}  // namespace network_impl

#include "network/impl/moc_NetworkImpl.cpp"
#include "network/moc_Network.cpp"
