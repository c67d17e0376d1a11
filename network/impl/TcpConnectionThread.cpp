#include "network/impl/TcpConnectionThread.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <iterator>
#include <utility>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/time/GreenTimer.h"
#include "core/time/MonotonicClock.h"
#include "core/time/UtcClock.h"
#include "network/impl/ReceiveBacklog.h"
#include "network/impl/ReceivedMessageQueue.h"
#include "network/impl/TcpConnection.h"
#include "network_util/CaCertificateLoader.h"
#include "protocol/PingRequest.h"
#include "protocol/PingResponse.h"
#include "protocol/Request.h"
#include "protocol/Response.h"

namespace network_impl {

namespace {

// Type and request id only: the text of a message may carry what no log should hold.
QString debugText(const NetworkMessage& message) {
  QString text = message.type().name();
  if (message.isRequest()) text += QStringLiteral(" requestId=%1").arg(static_cast<const Request&>(message).requestId());
  if (message.isResponse()) {
    text += QStringLiteral(" requestId=%1").arg(static_cast<const Response&>(message).requestId());
  }
  return text;
}

// Every message in and out has a debug line; with debug output off its text is not made at all.
bool isDebugLogged() { return QLoggingCategory::defaultCategory()->isDebugEnabled(); }

}  // namespace

TcpConnectionThread::TcpConnectionThread(const HostPort& hostPort, const ProxySettings& proxySettings,
                                         const QByteArray& pinnedCertificateSha256Fingerprint, QObject* parent)
    : QThread(parent),
      m_hostPort(hostPort),
      m_receiveBacklog(std::make_shared<ReceiveBacklog>(MaxUnhandledReceivedBytes)),
      m_received(std::make_shared<ReceivedMessageQueue>()) {
  setObjectName(QStringLiteral("network_impl::TcpConnectionThread"));
  qRegisterMetaType<TcpConnectionError>();
  qRegisterMetaType<ServerCertificateRefusal>();

  m_silenceTimer = new GreenTimer(this);
  m_connection = new TcpConnection(hostPort, proxySettings, pinnedCertificateSha256Fingerprint);
  m_connection->setReceiveBacklog(m_receiveBacklog);
  m_connection->moveToThread(this);

  m_silenceTimer->setSingleShot(true);
  m_silenceTimer->setInterval(SilenceTimeoutMillis);
  connect(m_silenceTimer, &GreenTimer::timeout, this, &TcpConnectionThread::onPingTimeout);
  m_silenceTimer->start();

  // A coalesced timer rather than a QTimer, so that the pings follow the clock seam in tests.
  auto* pingTimer = new GreenTimer(this);
  connect(pingTimer, &GreenTimer::timeout, this, &TcpConnectionThread::sendPingRequestToServer);
  pingTimer->setInterval(PingIntervalMillis);
  pingTimer->start();

  // The authorities are read here, on the connection's own thread, before its socket takes the
  // default TLS configuration: reading the system's bundles is no work of the window's thread.
  connect(this, &QThread::started, m_connection, [connection = m_connection] {
    CaCertificateLoader::ensureExtraCaCertificatesLoaded();
    connection->start();
  });
  connect(this, &QThread::finished, m_connection, &QObject::deleteLater);
  connect(this, qOverload<const QByteArray&>(&TcpConnectionThread::sendToServer), m_connection,
          &TcpConnection::sendToServer);
  connect(this, &TcpConnectionThread::receiveBacklogReleased, m_connection, &TcpConnection::resumeReading);
  // Received on the connection's thread into the queue; what the connection announces after a
  // message (an error, its loss) waits in the same queue, so that it comes after that message.
  const auto enqueue = [received = m_received, this](auto&&... entry) {
    if (received->push(std::forward<decltype(entry)>(entry)...))
      QMetaObject::invokeMethod(this, &TcpConnectionThread::handleReceivedMessages, Qt::QueuedConnection);
  };
  connect(m_connection, &TcpConnection::incomingNetworkMessageCreated, m_connection, enqueue, Qt::DirectConnection);
  connect(
      m_connection, &TcpConnection::tcpConnectionError, m_connection,
      [this, enqueue](const TcpConnectionError& error) { enqueue([this, error] { emit tcpConnectionError(error); }); },
      Qt::DirectConnection);
  connect(
      m_connection, &TcpConnection::oversizedMessageRefused, m_connection,
      [this, enqueue](NetworkMessageType type, qint64 size) {
        enqueue([this, type, size] { emit oversizedMessageRefused(type, size); });
      },
      Qt::DirectConnection);
  connect(
      m_connection, &TcpConnection::serverCertificateRefused, m_connection,
      [this, enqueue](const ServerCertificateRefusal& refusal) {
        enqueue([this, refusal] { emit serverCertificateRefused(refusal); });
      },
      Qt::DirectConnection);
  connect(
      m_connection, &TcpConnection::disconnectedFromServer, m_connection,
      [this, enqueue] { enqueue([this] { onDisconnectedFromServer(); }); }, Qt::DirectConnection);
  connect(m_connection, &TcpConnection::connectedToServer, this, &TcpConnectionThread::onConnectedToServer);
  connect(m_connection, &TcpConnection::tcpBytesSent, this, &TcpConnectionThread::tcpBytesSent);
  connect(m_connection, &TcpConnection::tcpBytesReceived, this, &TcpConnectionThread::tcpBytesReceived);
}

TcpConnectionThread::~TcpConnectionThread() {
  // A thread that never ran never finished, so nobody else deletes its connection.
  if (!isRunning() && !isFinished()) delete m_connection;
  exit(0);
  wait();
}

void TcpConnectionThread::run() {
  ExecutionMonitor::execute([this] { QThread::run(); });
}

void TcpConnectionThread::sendToServer(const NetworkMessage& message) {
  if (isDebugLogged())
    qDebug().noquote() << "Sending:" << debugText(message) << m_hostPort.toString();
  emit sendToServer(message.toByteArray(false));
}

void TcpConnectionThread::exitAndDeleteLaterWhenFinished() {
  connect(this, &QThread::finished, this, &QObject::deleteLater);
  exit(0);
}

void TcpConnectionThread::onConnectedToServer() { emit connectedToServer(this); }

void TcpConnectionThread::onDisconnectedFromServer() { emit disconnectedFromServer(this); }

qint64 TcpConnectionThread::unhandledReceivedBytes() const { return m_receiveBacklog->bytes(); }

bool TcpConnectionThread::isReadingPaused() const { return m_receiveBacklog->isReaderPaused(); }

qsizetype TcpConnectionThread::waitingReceivedCount() const { return m_received->size(); }

void TcpConnectionThread::handleReceivedMessages() {
  // The rest comes after what else waits in this thread's event loop, the user's input among it;
  // also when a receiver of a message throws (a failure of the local database, which the
  // application object reports): the queue wakes nobody again until it has been emptied.
  auto handleTheRestLater = qScopeGuard([this] {
    QMetaObject::invokeMethod(this, &TcpConnectionThread::handleReceivedMessages, Qt::QueuedConnection);
  });
  for (int handled = 0; handled < MaxMessagesHandledInATurn; ++handled) {
    ReceivedMessageQueue::Entry entry = m_received->take();
    if (entry.isNull()) {
      handleTheRestLater.dismiss();
      return;
    }
    if (entry.message)
      handleIncomingNetworkMessage(entry.message, entry.backlogBytes);
    else
      entry.announcement();
  }
}

void TcpConnectionThread::handleIncomingNetworkMessage(const std::shared_ptr<const NetworkMessage>& message,
                                                       qint64 backlogBytes) {
  // Any message at all is a sign of life.
  m_silenceTimer->start();
  // Handled, even by a receiver that threw: reading must not stay paused for it.
  const auto release = qScopeGuard([this, backlogBytes] {
    if (m_receiveBacklog->release(backlogBytes)) emit receiveBacklogReleased();
  });
  if (message->type() == NetworkMessageType::PingResponse) {
    handle(*static_cast<const PingResponse*>(message.get()));
  } else {
    if (isDebugLogged())
      qDebug().noquote() << "Received:" << debugText(*message) << m_hostPort.toString();
    emit incomingNetworkMessage(*message, this);
  }
}

void TcpConnectionThread::handle(const PingResponse& response) {
  // A wall clock set while the ping was on its way would put the whole change into the round
  // trip, and half of it into the clock difference.
  const qint64 roundTripTime = roundTripTimeOf(response);
  if (response.serverTimestampUtcInMillis() != 0) {
    const qint64 now = UtcClock::nowMillis();
    emit clientServerTimeDiffReceived(now - response.serverTimestampUtcInMillis() - roundTripTime / 2);
  }
  m_pingStats.appendRoundTripTimeInMillis(static_cast<qint16>(roundTripTime));
}

qint64 TcpConnectionThread::roundTripTimeOf(const PingResponse& response) {
  const auto sent = m_pingsInFlight.constFind(response.requestId());
  const bool isOurs =
      sent != m_pingsInFlight.cend() && sent->clientTimestampUtcInMillis == response.clientTimestampUtcInMillis();
  const qint64 sentMonotonicMillis = isOurs ? sent->sentMonotonicMillis : 0;
  if (sent != m_pingsInFlight.cend()) m_pingsInFlight.erase(m_pingsInFlight.begin(), std::next(sent));
  if (isOurs) return MonotonicClock::nowMillis() - sentMonotonicMillis;
  // Not a ping of this connection: only the time it carries tells when it left.
  return UtcClock::nowMillis() - response.clientTimestampUtcInMillis();
}

void TcpConnectionThread::sendPingRequestToServer() {
  const QList<qint16>& times = m_pingStats.roundTripTimesInMillis();
  const qint16 previousRoundTripTime = times.isEmpty() ? 0 : times.constLast();
  const PingRequest ping(Request::nextRequestId(), UtcClock::nowMillis(), previousRoundTripTime);
  // A server that answers no ping but sends other messages keeps the connection: hold a few.
  while (m_pingsInFlight.size() >= MaxPingsInFlight) m_pingsInFlight.erase(m_pingsInFlight.begin());
  m_pingsInFlight.insert(ping.requestId(),
                         PingInFlight{ping.clientTimestampUtcInMillis(), MonotonicClock::nowMillis()});
  sendToServer(ping);
}

void TcpConnectionThread::onPingTimeout() {
  qDebug() << "No message from the server for" << SilenceTimeoutMillis << "ms; Host:" << m_hostPort.toString();
  emit disconnectedFromServer(this);
}

}  // namespace network_impl

#include "network/impl/moc_TcpConnectionThread.cpp"
