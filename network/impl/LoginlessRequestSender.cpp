/*
 * Sends one request to a server without logging in and reports the answer or an error text. It
 * connects, performs the handshake, follows redirects and then sends the request; the first
 * response other than the handshake's ends the work. Success, connection error, refused
 * certificate and time-out all meet in finish(), which emits the result and schedules the object's
 * deletion.
 */
#include "network/LoginlessRequestSender.h"

#include <QDebug>

#include "core/time/GreenTimer.h"
#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateRefusal.h"
#include "network/TcpConnectionError.h"
#include "network/impl/TcpConnection.h"
#include "protocol/HandshakeRequest.h"
#include "protocol/HandshakeResponse.h"
#include "protocol/Request.h"
#include "protocol/Response.h"

LoginlessRequestSender::LoginlessRequestSender(const Request& request, const HostPort& serverHostPort,
                                               const ProxySettings& proxySettings, QObject* parent)
    : QObject(parent),
      m_request(static_cast<Request*>(request.clone())),
      m_serverHostPort(serverHostPort),
      m_proxySettings(proxySettings) {}

LoginlessRequestSender::~LoginlessRequestSender() = default;

// The time-out starts once and covers the whole exchange, redirects included. A pin store that was
// set beforehand is kept.
void LoginlessRequestSender::startAndDeleteLater() {
  if (!m_pinStore) m_pinStore = ServerCertificatePinStore::instance();
  // A coalesced timer with the sender as context: it dies with the sender.
  GreenTimer::singleShot(RequestTimeoutMillis, this, &LoginlessRequestSender::onRequestTimeout);
  restartTcpConnection(m_serverHostPort, m_proxySettings);
}

void LoginlessRequestSender::restartTcpConnection(const HostPort& hostPort, const ProxySettings& proxySettings) {
  // A redirect comes here with the first connection still present; it goes before its successor is
  // created.
  delete m_connection.data();
  // Every address has its own pin: a redirect target is trusted on its own.
  auto* connection =
      new network_impl::TcpConnection(hostPort, proxySettings, m_pinStore->pinnedFingerprint(hostPort));
  connection->setParent(this);
  m_connection = connection;
  connect(connection, &network_impl::TcpConnection::tcpConnectionError, this,
          &LoginlessRequestSender::onTcpConnectionError);
  connect(connection, &network_impl::TcpConnection::serverCertificateRefused, this,
          &LoginlessRequestSender::onServerCertificateRefused);
  connect(connection, &network_impl::TcpConnection::connectedToServer, this,
          &LoginlessRequestSender::onConnectedToServer);
  // Queued: the handler may delete the connection, which must not happen inside its reading pass.
  connect(connection, &network_impl::TcpConnection::incomingNetworkMessageCreated, this,
          [this](const std::shared_ptr<const NetworkMessage>& message, qint64) {
            handleIncomingNetworkMessage(message.get());
          },
          Qt::QueuedConnection);
  connection->start();
}

void LoginlessRequestSender::onConnectedToServer() {
  if (!m_connection || m_isFinished) return;
  // After a redirect the handshake still names the address the sender was created with, not the
  // redirect target.
  m_connection->sendToServer(HandshakeRequest(Request::nextRequestId(), HandshakeRequest::CurrentClientProtocolVersion,
                                              m_serverHostPort, NetworkMessageType::all())
                                 .toByteArray(false));
}

void LoginlessRequestSender::handleIncomingNetworkMessage(const NetworkMessage* message) {
  // Messages already queued when the work finished still arrive here and are dropped.
  if (m_isFinished || !message) return;
  if (message->type() == NetworkMessageType::HandshakeResponse) {
    handle(static_cast<const HandshakeResponse&>(*message));
  } else if (message->isResponse()) {
    finish(static_cast<const Response*>(message), QString());
  }
}

void LoginlessRequestSender::handle(const HandshakeResponse& response) {
  if (!response.hasRedirect()) {
    // The request leaves only after a handshake without redirect, so a server that merely
    // redirects does not receive it.
    if (m_connection) m_connection->sendToServer(m_request->toByteArray(false));
    return;
  }
  restartTcpConnection(response.redirectHostPort(), m_proxySettings);
}

void LoginlessRequestSender::onTcpConnectionError(const TcpConnectionError& error) { finish(nullptr, error.errorString()); }

void LoginlessRequestSender::onServerCertificateRefused(const ServerCertificateRefusal& refusal) {
  if (m_isFinished) return;
  // Emitted ahead of finished(), so that a receiver knows the refusal's details before it gets the
  // plain error text.
  emit serverCertificateRefused(refusal);
  finish(nullptr, refusal.displayText());
}

void LoginlessRequestSender::onRequestTimeout() { finish(nullptr, QStringLiteral("Request timeout")); }

void LoginlessRequestSender::finish(const Response* response, const QString& errorText) {
  // Once only: a time-out and a connection error may both come before the deletion.
  if (m_isFinished) return;
  m_isFinished = true;
  // The response is null on failure. This object does not keep it beyond the signal, so receivers
  // should copy what they need.
  emit finished(response, errorText);
  // Deletion is put off because the error signals arrive straight from the connection, a child of
  // this object that is still running its own code.
  deleteLater();
}

#include "network/moc_LoginlessRequestSender.cpp"
