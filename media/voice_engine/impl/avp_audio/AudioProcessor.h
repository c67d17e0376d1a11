#pragma once
// The signal-processing stage of the voice engine. Capture side: every 10 ms microphone frame is
// high-pass filtered, freed of the speakers' echo and of stationary noise, marked for voice and
// limited, in place. Render side: every 10 ms frame about to be played is learnt by the echo
// canceller as its reference.
#include <QMutex>
#include <QObject>

#include <array>

#include "media/voice_engine/impl/avp_audio/HighPassFilter.h"
#include "media/voice_engine/impl/avp_audio/VoiceDetector.h"
#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"
#include "media/voice_engine/impl/avp_audio_gain_control/AudioGainControler.h"
#include "media/voice_engine/impl/avp_echo_cancellation/EchoCanceller.h"
#include "media/voice_engine/impl/avp_noise_suppression/NoiseSuppressor.h"

class DecodedAudioFrame;
class VoipConfig;

namespace avp_audio {

class AudioProcessor : public QObject {
  Q_OBJECT
 public:
  static constexpr float kHighPassCutoffHz = 100.0f;

  AudioProcessor();

  // (Re)configures the modules from the engine configuration; false, logged, when one refuses.
  // The echo canceller and the high-pass filter keep what they learnt; the noise suppressor and
  // the voice detector start afresh. Not locked: the pipeline calls it under its own lock.
  bool initialize(const VoipConfig& config);

  // Capture side: cleans a 48000 Hz mono 10 ms frame in place and sets its voice flag.
  void processFrame(DecodedAudioFrame* frame);
  // Render side: a 48000 Hz stereo 10 ms frame, averaged to mono, becomes the echo reference
  // while the echo canceller is on. The frame is left unchanged.
  void analyzeFrame(const DecodedAudioFrame& frame);

  bool isEchoCancellationEnabled() const { return m_echoCanceller.isEnabled(); }
  bool isNoiseSuppressionEnabled() const { return m_noiseSuppressor.isEnabled(); }
  bool isGainControlEnabled() const { return m_gainControler.isEnabled(); }

 private:
  AudioProcessingPtr m_processing;
  VoiceDetector m_voiceDetector;
  avp_noise_suppression::NoiseSuppressor m_noiseSuppressor;
  avp_audio_gain_control::AudioGainControler m_gainControler;
  HighPassFilter m_highPassFilter;
  avp_echo_cancellation::EchoCanceller m_echoCanceller;
  std::array<float, kProcessingFrameSamples> m_renderBuffer{};
  std::array<float, kProcessingFrameSamples> m_captureBuffer{};
  std::array<float, kProcessingFrameSamples> m_captureOutput{};
  QMutex m_lock;
};

}  // namespace avp_audio
