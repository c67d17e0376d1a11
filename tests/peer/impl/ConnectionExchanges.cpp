/*
 * Answers the requests that open, identify, time and end a client's connection, steered by the
 * peer's settings. A successful handshake marks the connection, and both init connection and login
 * insist on that mark. These two then bind a session from the shared table to the connection, and
 * logout unbinds it. State changes come before the response, and the signals come after it, so a
 * listener sees the finished state.
 */
#include "tests/peer/impl/ConnectionExchanges.h"

#include <QDebug>

#include "core/time/UtcClock.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/InitConnectionRequest.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/LoginRequest.h"
#include "protocol/LoginResponse.h"
#include "protocol/LogoutRequest.h"
#include "protocol/LogoutResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerMediaWire.h"
#include "tests/peer/impl/PeerConnection.h"
#include "tests/peer/impl/PeerDirectory.h"
#include "tests/peer/impl/PeerSettings.h"
#include "tests/peer/impl/SessionTable.h"

namespace peer_impl {

namespace {

// The order of the checks decides the answer. A forced status outranks the active flag and the
// password, so an account forced to Success logs in even when it is inactive or the password is
// wrong. An unknown user never gets Success, which login relies on.
LoginResponseStatus loginStatus(const PeerAccount* account, const QString& password) {
  if (account == nullptr) {
    return LoginResponseStatus::NoSuchUserError;
  }
  if (account->forcedLoginStatus.has_value()) {
    return *account->forcedLoginStatus;
  }
  if (!account->isActive) {
    return LoginResponseStatus::AccountIsNotActiveError;
  }
  return password == account->password ? LoginResponseStatus::Success : LoginResponseStatus::InvalidPasswordError;
}

}  // namespace

ConnectionExchanges::ConnectionExchanges(const PeerSettings* settings, const PeerDirectory* directory,
                                         SessionTable* sessions, QObject* parent)
    : QObject(parent), m_settings(settings), m_directory(directory), m_sessions(sessions) {}

void ConnectionExchanges::handshake(PeerConnection& connection, const HandshakeRequest& request) {
  const int version = request.clientProtocolVersion();
  // A configured error wins over the version check and leaves the connection unmarked.
  if (m_settings->handshakeError.hasError()) {
    connection.send(HandshakeResponse(request.requestId(), m_settings->handshakeError));
    return;
  }
  // Both bounds are included: with a range of 3 to 5, versions 3 and 5 pass, while 2 and 6 are
  // refused.
  if (version < m_settings->minProtocolVersion || version > m_settings->maxProtocolVersion) {
    const QString text = QStringLiteral("Protocol version %1 is not supported; this server speaks %2 to %3.")
                             .arg(version)
                             .arg(m_settings->minProtocolVersion)
                             .arg(m_settings->maxProtocolVersion);
    connection.send(HandshakeResponse(request.requestId(), ResponseError(ResponseErrorCode::ClientError, text)));
    return;
  }
  const bool redirects = m_settings->redirect.isValid();
  // A redirected client gets a response without an error, but this connection stays unmarked: a
  // login sent here anyway is refused with UnknownError.
  if (!redirects) {
    connection.setHandshakeDone();
  }
  connection.send(HandshakeResponse(request.requestId(), ResponseError(), m_settings->minProtocolVersion,
                                    m_settings->maxProtocolVersion, redirects ? m_settings->redirect : HostPort(),
                                    m_settings->serverId, NetworkMessageType::all()));
}

void ConnectionExchanges::initConnection(PeerConnection& connection, const InitConnectionRequest& request) {
  if (!connection.isHandshakeDone()) {
    connection.send(InitConnectionResponse(request.requestId(), InitConnectionResponse::StatusUnknownError));
    return;
  }
  PeerSession* session = m_sessions->find(request.userSessionId());
  InitConnectionResponse::Status status =
      session != nullptr ? InitConnectionResponse::StatusIsLoggedIn : InitConnectionResponse::StatusLoginRequired;
  // The override changes the reported status, not the session lookup. Forcing StatusIsLoggedIn for
  // an unknown session id reports a login but resumes nothing; forcing StatusLoginRequired leaves
  // a known session unbound.
  if (m_settings->initConnectionStatusOverride.has_value()) {
    status = *m_settings->initConnectionStatusOverride;
  }
  const bool resumes = status == InitConnectionResponse::StatusIsLoggedIn && session != nullptr;
  QByteArray udpCryptKey;
  qint64 userId = -1;
  if (resumes) {
    // The session moves to the connection that resumed it last; its id and its UDP key stay the
    // same.
    session->connectionId = connection.connectionId();
    connection.setSession(session->userId, session->userSessionId);
    udpCryptKey = session->udpCryptKey;
    userId = session->userId;
  }
  connection.send(InitConnectionResponse(request.requestId(), status));
  if (resumes) {
    // Copied before the signals go out, so that the second signal does not depend on the table
    // entry still being there after listeners of the first have run.
    const QByteArray userSessionId = session->userSessionId;
    pushUdpCryptKey(connection, udpCryptKey);
    emit userLoggedIn(connection.connectionId(), userId);
    emit sessionResumed(userSessionId);
  }
}

void ConnectionExchanges::login(PeerConnection& connection, const LoginRequest& request) {
  // Without a finished handshake the account is not even looked up, and the login fails with
  // UnknownError.
  const LoginResponseStatus status = connection.isHandshakeDone()
                                         ? loginStatus(m_directory->account(request.userName()), request.password())
                                         : LoginResponseStatus(LoginResponseStatus::UnknownError);
  if (status != LoginResponseStatus::Success) {
    qCDebug(peerLog) << "Peer refuses the login of" << request.userName() << "with" << status.name();
    connection.send(LoginResponse(request.requestId(), status, QByteArray(), -1, false));
    return;
  }
  // The account cannot be null here, because loginStatus answers a null account with
  // NoSuchUserError.
  const qint64 userId = m_directory->account(request.userName())->userId;
  PeerSession& session = m_sessions->create(userId, connection.connectionId());
  session.clientType = request.clientType().value();
  // The reference points at the session made by the table, so the values needed after sending are
  // copied first.
  const QByteArray userSessionId = session.userSessionId;
  const QByteArray udpCryptKey = session.udpCryptKey;
  connection.setSession(userId, userSessionId);
  connection.send(
      LoginResponse(request.requestId(), status, userSessionId, userId, m_settings->isCloudModeEnabled));
  // The key follows the login response, so the client already has its session id when the key
  // event arrives.
  pushUdpCryptKey(connection, udpCryptKey);
  emit userLoggedIn(connection.connectionId(), userId);
  emit sessionStarted(userSessionId);
}

void ConnectionExchanges::logout(PeerConnection& connection, const LogoutRequest& request) {
  // Both ids are read before clearSession, because the response and signals come afterwards and
  // the signals need them.
  const qint64 userId = connection.userId();
  const QByteArray userSessionId = connection.userSessionId();
  m_sessions->remove(userSessionId);
  connection.clearSession();
  connection.send(LogoutResponse(request.requestId(), ResponseError()));
  emit userLoggedOut(connection.connectionId(), userId);
  // A logout on a connection without a session is still answered without an error and reported by
  // userLoggedOut, but there is no session whose end could be announced.
  if (!userSessionId.isEmpty()) {
    emit sessionLoggedOut(userId, userSessionId, connection.connectionId());
  }
  // Closing comes last, after the response has been handed to the connection and the listeners
  // have run.
  if (m_settings->closeOnLogout) {
    connection.close();
  }
}

void ConnectionExchanges::ping(PeerConnection& connection, const PingRequest& request) {
  // The offset makes the server's clock look wrong on purpose: 5000 reports a time five seconds
  // ahead. A timestamp of 0 stands for a server that sends no time. The client's own timestamp
  // goes back unchanged.
  const qint64 serverTime =
      m_settings->pingServerTimestampEnabled ? UtcClock::nowMillis() + m_settings->serverClockOffsetMillis : 0;
  connection.send(PingResponse(request.requestId(), request.clientTimestampUtcInMillis(), serverTime));
}

void ConnectionExchanges::pushUdpCryptKey(PeerConnection& connection, const QByteArray& udpCryptKey) {
  if (m_settings->pushUdpCryptKeyOnLogin) {
    connection.sendEnvelope(PeerMediaWire::udpCryptKeyChangedEvent(udpCryptKey));
  }
}

}  // namespace peer_impl

#include "tests/peer/impl/moc_ConnectionExchanges.cpp"
