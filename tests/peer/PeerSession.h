#pragma once
// A session the peer handed out at a successful login. It outlives its connection (a client can
// resume it with InitConnectionRequest) and ends with a logout.
#include <QByteArray>
#include <QHostAddress>

struct PeerSession {
  QByteArray userSessionId;
  qint64 userId = -1;
  // The connection that logged in or resumed it last; 0 when that connection is gone.
  quint64 connectionId = 0;
  // The key of the user's voice datagrams, 32 bytes, pushed over TLS at login and on each change.
  QByteArray udpCryptKey;
  // When the login made it (UTC milliseconds), and the client kind it named (ClientType number).
  qint64 createdUtcMillis = 0;
  qint8 clientType = 0;
  // Where the user's voice datagrams came from last; relayed frames go there.
  QHostAddress voiceAddress;
  quint16 voicePort = 0;

  bool hasVoiceEndpoint() const { return voicePort != 0 && !voiceAddress.isNull(); }
};
