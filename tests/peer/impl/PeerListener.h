#pragma once
// Hands every accepted socket descriptor to the peer, which decides what happens to it before any
// TLS (faults at accept time), unlike QSslServer, which starts the handshake at once.
#include <QTcpServer>

namespace peer_impl {

class PeerListener : public QTcpServer {
  Q_OBJECT

 public:
  explicit PeerListener(QObject* parent = nullptr) : QTcpServer(parent) {}

 signals:
  void socketDescriptorAccepted(qintptr descriptor);

 protected:
  void incomingConnection(qintptr descriptor) override { emit socketDescriptorAccepted(descriptor); }
};

}  // namespace peer_impl
