#include "media/audio_devices/impl/AudioSignalGainer.h"

#include <cmath>
#include <cstring>

namespace audio_devices_impl {

QByteArray AudioSignalGainer::gain(const QByteArray& data, double gain) {
  QByteArray result(data.size(), '\0');
  const qsizetype count = data.size() / 2;
  const char* in = data.constData();
  char* out = result.data();
  for (qsizetype i = 0; i < count; ++i) {
    qint16 sample;
    std::memcpy(&sample, in + i * 2, 2);
    const double scaled = std::trunc(sample * gain);
    // NaN (a NaN gain) compares false both ways and would slip through a clamp; it becomes silence.
    const qint16 value = std::isnan(scaled) ? 0 : qint16(qBound(-32768.0, scaled, 32767.0));
    std::memcpy(out + i * 2, &value, 2);
  }
  return result;
}

}  // namespace audio_devices_impl
