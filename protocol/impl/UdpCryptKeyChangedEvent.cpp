/*
 * Delivers a new UDP encryption key as the single byte-array argument of an event without a
 * request id. The key is passed through as it is; its length is not checked here.
 */
#include "protocol/UdpCryptKeyChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

// Null event, returned by fromArgs when there is no readable key, so callers must test isNull()
// before using the key.
UdpCryptKeyChangedEvent::UdpCryptKeyChangedEvent()
    : NetworkMessage(NetworkMessageType::UdpCryptKeyChangedEvent, true) {}

UdpCryptKeyChangedEvent::UdpCryptKeyChangedEvent(const QByteArray& udpCryptKey)
    : NetworkMessage(NetworkMessageType::UdpCryptKeyChangedEvent, false), m_udpCryptKey(udpCryptKey) {}

ArgList UdpCryptKeyChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_udpCryptKey);
  return args;
}

UdpCryptKeyChangedEvent UdpCryptKeyChangedEvent::fromArgs(const ArgList& args) {
  QByteArray udpCryptKey;
  if (!args.getByteArray(0, &udpCryptKey)) {
    // The list's text shows byte arrays as lengths, so the key cannot leak through this line.
    qCritical().noquote() << "Wrong args:" << args.toString();
    return UdpCryptKeyChangedEvent();
  }
  return UdpCryptKeyChangedEvent(udpCryptKey);
}

QString UdpCryptKeyChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("UdpCryptKeyChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  // Only the length is printed. Keep the key bytes out of this text, since messages may be logged
  // through it.
  helper.append(QStringLiteral("m_udpCryptKey.size()"), m_udpCryptKey.size());
  return helper.toString();
}
