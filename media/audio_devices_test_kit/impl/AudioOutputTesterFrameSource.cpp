#include "media/audio_devices_test_kit/impl/AudioOutputTesterFrameSource.h"

#include <cmath>
#include <cstring>

namespace audio_devices_test_kit_impl {

void AudioOutputTesterFrameSource::start() {
  QMutexLocker lock(&m_mutex);
  m_amplitude = kStartAmplitude;
  m_phase = 0;
}

bool AudioOutputTesterFrameSource::hasNextAudioFrame() {
  QMutexLocker lock(&m_mutex);
  return m_amplitude > kEndAmplitude;
}

QByteArray AudioOutputTesterFrameSource::nextAudioFrame() {
  QMutexLocker lock(&m_mutex);
  if (m_amplitude <= kEndAmplitude) return QByteArray();
  QByteArray frame(kFrameBytes, Qt::Uninitialized);
  int size = 0;
  while (m_amplitude > kEndAmplitude && size < kFrameBytes) {
    const double value = m_amplitude * (std::sin(m_phase) + 0.2 * std::sin(0.991 * m_phase));
    const qint16 sample = qint16(std::trunc(qBound(-32768.0, value, 32767.0)));
    std::memcpy(frame.data() + size, &sample, 2);
    std::memcpy(frame.data() + size + 2, &sample, 2);
    size += 4;
    m_amplitude *= kDecayPerSample;
    m_phase += kPhasePerSample;
  }
  frame.truncate(size);
  return frame;
}

}  // namespace audio_devices_test_kit_impl
