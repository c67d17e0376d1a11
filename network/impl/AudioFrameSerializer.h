#pragma once
#include <QByteArray>

class AudioFrame;

namespace network_impl {

// The byte form of an encoded audio frame inside the voice messages: a 23-byte header (version 1,
// codec, sampling rate, channels, frame length, voice flag, time stamp, sequence number; numbers
// little-endian) followed by the encoded data.
class AudioFrameSerializer {
 public:
  static constexpr int HeaderSize = 23;
  static constexpr quint8 FormatVersion = 1;

  AudioFrameSerializer() = delete;
  static QByteArray toByteArray(const AudioFrame& frame);
  // The null frame for anything that is not version 1 with a whole header.
  static AudioFrame fromByteArray(const QByteArray& bytes);
};

}  // namespace network_impl
