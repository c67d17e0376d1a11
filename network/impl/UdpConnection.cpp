/*
 * Wraps a connected QUdpSocket: datagrams that arrive are passed on through incomingDatagram,
 * while socket errors are only logged. A proxy must be set before connectToHost to be used for the
 * connection.
 */
#include "network/impl/UdpConnection.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QUdpSocket>

#include "core/misc/HostPort.h"

namespace network_impl {

UdpConnection::UdpConnection(QObject* parent) : QObject(parent), m_socket(new QUdpSocket(this)) {
  connect(m_socket, &QUdpSocket::readyRead, this, &UdpConnection::onDatagramReadyRead);
  connect(m_socket, &QUdpSocket::errorOccurred, this, &UdpConnection::onSocketError);
}

bool UdpConnection::connectToHost(const HostPort& hostPort) {
  // The state may already be connected after this call; otherwise the wait blocks the calling
  // thread for up to 5 s, for example during a host name lookup.
  m_socket->connectToHost(hostPort.host(), hostPort.port(), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
  if (m_socket->state() == QAbstractSocket::ConnectedState) return true;
  if (m_socket->waitForConnected(ConnectTimeoutMillis)) return true;
  qCritical() << "UDP socket failed to connect to host.";
  m_socket->close();
  return false;
}

void UdpConnection::write(const QByteArray& datagram) {
  m_socket->write(datagram);
  m_socket->flush();
}

void UdpConnection::setProxy(const QNetworkProxy& proxy) { m_socket->setProxy(proxy); }

void UdpConnection::onDatagramReadyRead() {
  // Reads until nothing is pending, since readyRead is not emitted again for datagrams left
  // unread.
  while (m_socket->hasPendingDatagrams()) {
    const QNetworkDatagram datagram = m_socket->receiveDatagram();
    if (datagram.isValid()) emit incomingDatagram(datagram);
  }
}

void UdpConnection::onSocketError(QAbstractSocket::SocketError error) {
  qCritical() << "UDP socket error:" << int(error) << m_socket->errorString();
}

}  // namespace network_impl

#include "network/impl/moc_UdpConnection.cpp"
