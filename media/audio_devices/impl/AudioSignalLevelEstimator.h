#pragma once
#include <QByteArray>

namespace audio_devices_impl {

// The level of one frame from 0 (silence) to 1 (full scale) on a logarithmic curve of its largest
// positive sample, for level meters.
class AudioSignalLevelEstimator {
 public:
  AudioSignalLevelEstimator() = delete;

  // sampleSize 2: signed 16-bit samples, 4: 32-bit float samples; samplingRate is not needed.
  static double estimate(const QByteArray& frame, int samplingRate, int sampleSize);
};

}  // namespace audio_devices_impl
