#pragma once
#include <QMutex>

#include "media/audio_devices/AudioFrameSource.h"

namespace audio_devices_test_kit_impl {

// The test sound: a tone of 0.0666667 radians per sample (about 509 Hz at 48000 Hz) with a fifth
// of a slightly slower one that makes it beat, starting at 80% of full scale and decaying until
// it falls below 100 after about 1.73 s. Stereo 16-bit frames of 10 ms, computed on demand on the
// audio thread; start() may come from another thread at any time.
class AudioOutputTesterFrameSource : public AudioFrameSource {
 public:
  static constexpr double kStartAmplitude = 32767 * 0.8;
  static constexpr double kEndAmplitude = 100;
  static constexpr double kDecayPerSample = 0.999933;
  static constexpr double kPhasePerSample = 0.0666667;
  static constexpr int kFrameBytes = 1920;

  // Restarts the sound at full amplitude and phase 0.
  void start();

  QByteArray nextAudioFrame() override;
  bool hasNextAudioFrame() override;

 private:
  // Amplitude and phase change together: a frame is never computed from half a restart.
  QMutex m_mutex;
  double m_amplitude = 0;
  double m_phase = 0;
};

}  // namespace audio_devices_test_kit_impl
