#pragma once
#include <QByteArray>

namespace audio_devices_impl {

// Scales 16-bit PCM by a linear gain, truncating toward zero and clamping to the sample range.
class AudioSignalGainer {
 public:
  AudioSignalGainer() = delete;

  // Same size as data; an odd trailing byte comes back as 0.
  static QByteArray gain(const QByteArray& data, double gain);
};

}  // namespace audio_devices_impl
