#pragma once
// Envelopes of the media messages the peer speaks over TLS and UDP: the voice key event, the
// client's audio frame command and the relayed audio frame event.
//
// Hook: the media message classes are not in protocol/ yet, so these envelopes are written and
// read here by hand, byte for byte as NetworkMessage::toByteArray(false) writes them: the 16-bit
// type (little-endian) and the argument list. Once UdpCryptKeyChangedEvent, TransmitAudioFrameCommand
// and AudioFrameEvent exist, each function becomes the class's toByteArray(false) or fromArgs().
#include <QByteArray>

class ArgList;

class PeerMediaWire {
 public:
  PeerMediaWire() = delete;

  static constexpr short UdpCryptKeyChangedEventType = 153;
  static constexpr short TransmitAudioFrameCommandType = 161;
  static constexpr short AudioFrameEventType = 162;

  // Type 153: the new 32-byte key of the user's voice datagrams.
  static QByteArray udpCryptKeyChangedEvent(const QByteArray& udpCryptKey);
  // Type 161: one serialised audio frame from the client.
  static QByteArray transmitAudioFrameCommand(const QByteArray& serializedAudioFrame);
  // Type 162: another user's audio frame, relayed by the server.
  static QByteArray audioFrameEvent(qint64 senderUserId, int audioChannelId, const QByteArray& serializedAudioFrame);

  static bool readUdpCryptKeyChangedEvent(const QByteArray& envelope, QByteArray* udpCryptKey);
  static bool readTransmitAudioFrameCommand(const QByteArray& envelope, QByteArray* serializedAudioFrame);
  static bool readAudioFrameEvent(const QByteArray& envelope, qint64* senderUserId, int* audioChannelId,
                                  QByteArray* serializedAudioFrame);

  // The envelope of any type and argument list, uncompressed.
  static QByteArray envelope(short type, const ArgList& args);
  // Splits an uncompressed envelope; false for a compressed or short one, or arguments that do
  // not parse.
  static bool readEnvelope(const QByteArray& envelope, short* type, ArgList* args);
};
