/*
 * Turns an audio frame into the bytes carried by voice messages and back. Both directions rely on
 * the same fixed offsets: version at 0, codec at 1, sampling rate at 2, channels at 4, frame
 * length at 5, voice flag at 6, time stamp at 7 and sequence number at 15.
 */
#include "network/impl/AudioFrameSerializer.h"

#include <QtEndian>

#include "media/voice_engine/AudioFrame.h"

namespace network_impl {

namespace {

template <typename T>
void appendLittleEndian(QByteArray* bytes, T value) {
  char buffer[sizeof(T)];
  qToLittleEndian(value, buffer);
  bytes->append(buffer, sizeof(T));
}

}  // namespace

QByteArray AudioFrameSerializer::toByteArray(const AudioFrame& frame) {
  QByteArray bytes;
  bytes.reserve(HeaderSize + frame.dataSize());
  bytes.append(char(FormatVersion));
  bytes.append(char(quint8(frame.codec())));
  // Sixteen bits hold values up to 65535, so a rate of 48000 fits.
  appendLittleEndian<quint16>(&bytes, quint16(frame.samplingRate()));
  bytes.append(char(quint8(frame.channelsCount())));
  bytes.append(char(quint8(frame.frameLength())));
  bytes.append(char(frame.hasVoice() ? 1 : 0));
  appendLittleEndian<qint64>(&bytes, frame.timeStamp());
  appendLittleEndian<qint64>(&bytes, frame.seqNumber());
  bytes.append(frame.audioData());
  return bytes;
}

AudioFrame AudioFrameSerializer::fromByteArray(const QByteArray& bytes) {
  // The size is checked first, so that the fixed offsets below stay inside the array; exactly 23
  // bytes give a frame with empty audio data.
  if (bytes.size() < HeaderSize || quint8(bytes.at(0)) != FormatVersion) return AudioFrame();
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  return AudioFrame(bytes.mid(HeaderSize), Codec(data[1]), SamplingRate(qFromLittleEndian<quint16>(data + 2)),
                    ChanelsCount(data[4]), FrameLength(data[5]), data[6] != 0, qFromLittleEndian<qint64>(data + 7),
                    qFromLittleEndian<qint64>(data + 15));
}

}  // namespace network_impl
