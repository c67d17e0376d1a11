/*
 * Finds the largest sample of a frame, scales it to 0..1 and bends it onto a logarithmic curve.
 */
#include "media/audio_devices/impl/AudioSignalLevelEstimator.h"

#include <QDebug>

#include <cmath>
#include <cstring>

namespace audio_devices_impl {

double AudioSignalLevelEstimator::estimate(const QByteArray& frame, int samplingRate, int sampleSize) {
  Q_UNUSED(samplingRate);
  double peak = 0;
  if (sampleSize == 2) {
    const qsizetype count = frame.size() / 2;
    int largest = 0;
    for (qsizetype i = 0; i < count; ++i) {
      qint16 sample;
      // Copied out because the byte array need not be aligned for the sample type.
      std::memcpy(&sample, frame.constData() + i * 2, 2);
      largest = qMax(largest, int(sample));
    }
    peak = qMin(largest / 32767.0, 1.0);
  } else if (sampleSize == 4) {
    const qsizetype count = frame.size() / 4;
    float largest = 0;
    for (qsizetype i = 0; i < count; ++i) {
      float sample;
      std::memcpy(&sample, frame.constData() + i * 4, 4);
      // NaN never wins the comparison, so it cannot become the peak.
      if (sample > largest) largest = sample;
    }
    peak = qMin(largest, 1.0f);
  } else {
    qCritical() << "Unexpected frame sample type:" << sampleSize;
    return 0;
  }
  // The constants pin both ends: peak 0 gives 0.5 * (log10(0.1) + 1) = 0 and peak 1 gives 0.5 *
  // (log10(10) + 1) = 1. A peak of 0.1 already gives about 0.52.
  return 0.5 * (std::log10(9.9 * peak + 0.1) + 1);
}

}  // namespace audio_devices_impl
