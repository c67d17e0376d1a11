#pragma once
#include <QAbstractSocket>
#include <QNetworkDatagram>
#include <QObject>

class HostPort;
class QNetworkProxy;
class QUdpSocket;

namespace network_impl {

// One UDP socket connected to the voice server: only datagrams from that address and port reach
// the owner.
class UdpConnection : public QObject {
  Q_OBJECT

 public:
  static constexpr int ConnectTimeoutMillis = 5000;

  explicit UdpConnection(QObject* parent = nullptr);

  bool connectToHost(const HostPort& hostPort);
  void write(const QByteArray& datagram);
  void setProxy(const QNetworkProxy& proxy);
  QUdpSocket* socket() const { return m_socket; }

 signals:
  void incomingDatagram(const QNetworkDatagram& datagram);

 private slots:
  void onDatagramReadyRead();
  void onSocketError(QAbstractSocket::SocketError error);

 private:
  QUdpSocket* m_socket;
};

}  // namespace network_impl
