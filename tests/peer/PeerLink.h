#pragma once
// One client connection as a message handler sees it: who is logged in on it and how to answer.
// Everything sent through a link passes the fault in force (PeerFault).
#include <QByteArray>
#include <QtGlobal>

class NetworkMessage;

class PeerLink {
 public:
  virtual ~PeerLink() = default;

  virtual quint64 connectionId() const = 0;
  // -1 until a login or a resumed session on this connection.
  virtual qint64 userId() const = 0;
  bool isLoggedIn() const { return userId() >= 0; }
  // Empty until then.
  virtual QByteArray userSessionId() const = 0;

  virtual void send(const NetworkMessage& message) = 0;
  // An envelope (16-bit type and argument bytes) framed as it is: messages without a class yet.
  virtual void sendEnvelope(const QByteArray& envelope) = 0;
  // Ends the connection after what is already written has left.
  virtual void close() = 0;
};
