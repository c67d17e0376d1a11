/*
 * Packs and unpacks the media messages that carry crypt keys and audio frames: two type bytes, low
 * byte first, then the serialized arguments. Each writer fills an ArgList and passes it to
 * envelope(); each reader goes through readEnvelope(), checks the type and takes the arguments by
 * position. A writer and its reader must therefore change together.
 */
#include "tests/peer/PeerMediaWire.h"

#include "core/serialization/ArgList.h"

namespace {

constexpr qsizetype kTypeSize = 2;
// The first two bytes of a compressed envelope; the voice channel never compresses.
constexpr unsigned short kCompressionMark = 0x7F00;

}  // namespace

// The type becomes unsigned before the shift, so no sign bits get in: type 0x0102 is written as
// the bytes 02 01.
QByteArray PeerMediaWire::envelope(short type, const ArgList& args) {
  const unsigned short value = static_cast<unsigned short>(type);
  QByteArray bytes;
  bytes.reserve(kTypeSize + args.data().size());
  bytes.append(char(value & 0xFF));
  bytes.append(char(value >> 8));
  bytes.append(args.data());
  return bytes;
}

// The outputs are written only once the arguments have parsed, so a false return leaves them
// untouched. Exactly two bytes pass the size check and leave an empty rest for ArgList to judge.
bool PeerMediaWire::readEnvelope(const QByteArray& envelope, short* type, ArgList* args) {
  if (envelope.size() < kTypeSize) {
    return false;
  }
  // Without the casts to unsigned char, a low byte of 0x80 or more could sign-extend and overwrite
  // the high half.
  const unsigned short value =
      static_cast<unsigned short>(static_cast<unsigned char>(envelope.at(0)) |
                                  (static_cast<unsigned char>(envelope.at(1)) << 8));
  if (value == kCompressionMark) {
    return false;
  }
  ArgList parsed;
  if (!ArgList::fromByteArray(envelope.mid(kTypeSize), &parsed)) {
    return false;
  }
  *type = static_cast<short>(value);
  *args = parsed;
  return true;
}

QByteArray PeerMediaWire::udpCryptKeyChangedEvent(const QByteArray& udpCryptKey) {
  ArgList args;
  args.appendByteArray(udpCryptKey);
  return envelope(UdpCryptKeyChangedEventType, args);
}

QByteArray PeerMediaWire::transmitAudioFrameCommand(const QByteArray& serializedAudioFrame) {
  ArgList args;
  args.appendByteArray(serializedAudioFrame);
  return envelope(TransmitAudioFrameCommandType, args);
}

QByteArray PeerMediaWire::audioFrameEvent(qint64 senderUserId, int audioChannelId,
                                          const QByteArray& serializedAudioFrame) {
  ArgList args;
  args.appendInt64(senderUserId);
  args.appendInt32(audioChannelId);
  args.appendByteArray(serializedAudioFrame);
  return envelope(AudioFrameEventType, args);
}

// The type is compared before the argument is read, so a message of another type never reaches the
// output.
bool PeerMediaWire::readUdpCryptKeyChangedEvent(const QByteArray& bytes, QByteArray* udpCryptKey) {
  short type = 0;
  ArgList args;
  return readEnvelope(bytes, &type, &args) && type == UdpCryptKeyChangedEventType &&
         args.getByteArray(0, udpCryptKey);
}

bool PeerMediaWire::readTransmitAudioFrameCommand(const QByteArray& bytes, QByteArray* serializedAudioFrame) {
  short type = 0;
  ArgList args;
  return readEnvelope(bytes, &type, &args) && type == TransmitAudioFrameCommandType &&
         args.getByteArray(0, serializedAudioFrame);
}

// The positions mirror audioFrameEvent(): 0 sender, 1 channel, 2 frame. Locals collect them first,
// so a failure at the last one still leaves all three outputs as they were.
bool PeerMediaWire::readAudioFrameEvent(const QByteArray& bytes, qint64* senderUserId, int* audioChannelId,
                                        QByteArray* serializedAudioFrame) {
  short type = 0;
  ArgList args;
  long long sender = 0;
  int channel = 0;
  QByteArray frame;
  if (!readEnvelope(bytes, &type, &args) || type != AudioFrameEventType || !args.getInt64(0, &sender) ||
      !args.getInt32(1, &channel) || !args.getByteArray(2, &frame)) {
    return false;
  }
  *senderUserId = sender;
  *audioChannelId = channel;
  *serializedAudioFrame = frame;
  return true;
}
