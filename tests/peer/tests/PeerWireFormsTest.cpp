// The hand-written byte forms of the peer: media envelopes equal what the protocol's own writer
// makes, and the voice datagrams have the layout both ends rely on.
#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "network_util/AesCrypt.h"
#include "protocol/NetworkMessage.h"
#include "protocol/PingRequest.h"
#include "tests/peer/PeerMediaWire.h"
#include "tests/peer/PeerVoiceDatagram.h"

namespace {

// Reads a little-endian 32-bit length, highest byte first: the bytes 10 00 00 00 (hex) give 16.
// The quint8 cast keeps a byte of 0x80 or more from being sign-extended and overwriting the bits
// already gathered. The caller must make sure that four bytes exist from the offset on.
qint32 int32At(const QByteArray& bytes, int offset) {
  qint32 value = 0;
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | quint8(bytes.at(offset + i));
  }
  return value;
}

}  // namespace

TEST(PeerWireFormsTest, EnvelopesAreWrittenAsTheProtocolWritesThem) {
  // The negative last field and the 64-bit middle one make a lost sign or a cut-off upper half
  // show up in the byte comparison.
  const PingRequest ping(41, 1'700'000'000'123LL, -5);
  EXPECT_EQ(PeerMediaWire::envelope(ping.type().value(), ping.toArgs()), ping.toByteArray(false));

  short type = 0;
  ArgList args;
  ASSERT_TRUE(PeerMediaWire::readEnvelope(ping.toByteArray(false), &type, &args));
  EXPECT_EQ(type, NetworkMessageType::PingRequest);
  EXPECT_EQ(args, ping.toArgs());
}

TEST(PeerWireFormsTest, MediaEnvelopesCarryTheirTypeAndFieldsInOrder) {
  const QByteArray key(32, 'k');
  QByteArray readKey;
  const QByteArray keyEvent = PeerMediaWire::udpCryptKeyChangedEvent(key);
  ASSERT_TRUE(PeerMediaWire::readUdpCryptKeyChangedEvent(keyEvent, &readKey));
  EXPECT_EQ(readKey, key);
  // The bare number is compared, not an enum constant, so renumbering the type fails here even
  // while writer and reader still agree with each other.
  EXPECT_EQ(NetworkMessage::type(keyEvent).value(), 153);

  QByteArray frame;
  const QByteArray command = PeerMediaWire::transmitAudioFrameCommand(QByteArrayLiteral("opus"));
  ASSERT_TRUE(PeerMediaWire::readTransmitAudioFrameCommand(command, &frame));
  EXPECT_EQ(frame, QByteArrayLiteral("opus"));
  EXPECT_EQ(NetworkMessage::type(command).value(), 161);

  qint64 sender = 0;
  int channel = 0;
  // Sender and channel differ in value and sign, so swapped fields or a sender read as unsigned
  // would be noticed.
  const QByteArray event = PeerMediaWire::audioFrameEvent(-7, 12, QByteArrayLiteral("opus"));
  ASSERT_TRUE(PeerMediaWire::readAudioFrameEvent(event, &sender, &channel, &frame));
  EXPECT_EQ(sender, -7);
  EXPECT_EQ(channel, 12);
  EXPECT_EQ(NetworkMessage::type(event).value(), 162);

  // Each reader takes only its own type, and nothing compressed or cut short.
  EXPECT_FALSE(PeerMediaWire::readUdpCryptKeyChangedEvent(command, &readKey));
  EXPECT_FALSE(PeerMediaWire::readTransmitAudioFrameCommand(event, &frame));
  EXPECT_FALSE(PeerMediaWire::readAudioFrameEvent(keyEvent, &sender, &channel, &frame));
  EXPECT_FALSE(PeerMediaWire::readAudioFrameEvent(event.left(event.size() - 1), &sender, &channel, &frame));
  short type = 0;
  ArgList args;
  EXPECT_FALSE(PeerMediaWire::readEnvelope(QByteArray::fromHex("007f") + keyEvent, &type, &args));
  EXPECT_FALSE(PeerMediaWire::readEnvelope(QByteArray(1, '\x03'), &type, &args));
}

TEST(PeerWireFormsTest, VoiceDatagramsHaveTheirLayoutAndOpenOnlyWithTheirKey) {
  const QByteArray sessionId(32, 's');
  const QByteArray key = AesCrypt::generateCryptKey();
  const QByteArray envelope = PeerMediaWire::transmitAudioFrameCommand(QByteArrayLiteral("frame"));

  const QByteArray clientDatagram = PeerVoiceDatagram::clientDatagram(sessionId, key, envelope);
  // The fixed part is 1 + 4 + 16 + 1 + 4 = 26 bytes: a tag and a length before the hash, then a
  // tag and a length before the block. This must be an ASSERT, since the reads below reach up to
  // offset 25.
  ASSERT_GT(clientDatagram.size(), 26);
  EXPECT_EQ(quint8(clientDatagram.at(0)), 24);
  EXPECT_EQ(int32At(clientDatagram, 1), 16);
  EXPECT_EQ(clientDatagram.mid(5, 16), NetworkMessage::userSessionIdHash(sessionId));
  EXPECT_EQ(quint8(clientDatagram.at(21)), 24);
  const int blockSize = int32At(clientDatagram, 22);
  EXPECT_EQ(clientDatagram.size(), 26 + blockSize);
  // The block is a 16-byte IV and a cipher text exactly as long as the plain text.
  ArgList plain;
  // Rebuilds the plain text with the session id first and the envelope second, the order in which
  // openEncryptedBlock() hands them back.
  plain.appendByteArray(sessionId);
  plain.appendByteArray(envelope);
  EXPECT_EQ(blockSize, 16 + plain.data().size());

  QByteArray hash;
  QByteArray block;
  // Splitting takes no key, because the session hash lies outside the encrypted block; only
  // opening the block needs one.
  ASSERT_TRUE(PeerVoiceDatagram::splitClientDatagram(clientDatagram, &hash, &block));
  QByteArray openedSessionId;
  QByteArray openedEnvelope;
  ASSERT_TRUE(PeerVoiceDatagram::openEncryptedBlock(block, key, &openedSessionId, &openedEnvelope));
  EXPECT_EQ(openedSessionId, sessionId);
  EXPECT_EQ(openedEnvelope, envelope);
  EXPECT_FALSE(
      PeerVoiceDatagram::openEncryptedBlock(block, AesCrypt::generateCryptKey(), &openedSessionId, &openedEnvelope));

  // The server's datagram is the block alone.
  const QByteArray serverDatagram = PeerVoiceDatagram::serverDatagram(sessionId, key, envelope);
  // The cipher text is as long as its plain text, so the same session id and envelope must give a
  // block of the same size as the client's.
  EXPECT_EQ(serverDatagram.size(), blockSize);
  ASSERT_TRUE(PeerVoiceDatagram::openEncryptedBlock(serverDatagram, key, &openedSessionId, &openedEnvelope));
  EXPECT_EQ(openedEnvelope, envelope);
  EXPECT_FALSE(PeerVoiceDatagram::splitClientDatagram(serverDatagram, &hash, &block));
}
