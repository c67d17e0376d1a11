#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// The key that encrypts this session's voice datagrams from now on (AES-256, so 32 bytes when
// well-formed; kept as received). A secret: the debug text shows its length only.
class UdpCryptKeyChangedEvent : public NetworkMessage {
 public:
  UdpCryptKeyChangedEvent();
  explicit UdpCryptKeyChangedEvent(const QByteArray& udpCryptKey);

  const QByteArray& udpCryptKey() const { return m_udpCryptKey; }

  ArgList toArgs() const override;
  static UdpCryptKeyChangedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_udpCryptKey;
};
