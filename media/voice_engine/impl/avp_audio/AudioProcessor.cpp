/*
 * Runs each 10 ms capture frame through the high-pass filter and then, with one ProcessStream
 * call, through the shared front end; frames about to be played feed the echo canceller instead.
 * Samples go from the frame to floats in member buffers, and on the capture side back into the
 * frame as 16-bit values. The constructor only hands the front end to the components, so
 * initialize has to succeed before they work as configured. processFrame and analyzeFrame take the
 * same mutex, which keeps capture and render apart.
 */
#include "media/voice_engine/impl/avp_audio/AudioProcessor.h"

#include <QDebug>
#include <QMetaType>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/VoipConfig.h"

namespace avp_audio {

namespace {

// The front end's float interface works on -1..1 and converts with 32767 for positive and 32768
// for negative values; the same factors make the round trip exact for untouched samples.
float toUnitScale(qint16 sample) {
  return sample > 0 ? sample / 32767.0f : sample / 32768.0f;
}

// Rounds half away from zero and saturates: 0.5 scales to 16383.5 and gives 16384, while 1.2 ends
// at 32767. The bounds are tested before the cast because converting an out-of-range float to an
// integer is undefined.
qint16 toInt16(float value) {
  const float scaled = value > 0 ? value * 32767.0f : value * 32768.0f;
  if (scaled > 0) {
    return scaled >= 32766.5f ? qint16(32767) : qint16(scaled + 0.5f);
  }
  return scaled <= -32767.5f ? qint16(-32768) : qint16(scaled - 0.5f);
}

AudioGainControlConfig processorGainSettings() {
  AudioGainControlConfig settings;
  settings.samplingRateHz = kProcessingSampleRateHz;
  settings.fixedDigitalGainDb = 0.0f;
  settings.adaptiveDigital.enabled = false;
  return settings;
}

}  // namespace

// The components get a raw pointer to the front end, so m_processing has to stay declared before
// them: it is then built first and destroyed after them. The pointer may be null here; initialize
// returns false in that case.
AudioProcessor::AudioProcessor()
    : m_processing(createAudioProcessing()),
      m_voiceDetector(m_processing.get()),
      m_noiseSuppressor(m_processing.get()),
      m_gainControler(m_processing.get()),
      m_highPassFilter(kProcessingSampleRateHz, kHighPassCutoffHz),
      m_echoCanceller(m_processing.get(), avp_echo_cancellation::EchoCancellerConfig(), kProcessingSampleRateHz, 1,
                      1) {
  qRegisterMetaType<DecodedAudioFrame>("DecodedAudioFrame");
}

bool AudioProcessor::initialize(const VoipConfig& config) {
  if (!m_processing || !m_gainControler.init(processorGainSettings())) {
    qCritical() << "Can't initialize audio gain controller.";
    return false;
  }
  if (config.isAutoGainControllEnabled()) {
    m_gainControler.enable();
  } else {
    m_gainControler.disable();
  }
  const NoiseSuppressorConfig noiseSettings(config.isNoiseSuppressionEnabled(), NoiseSuppressorConfig::High,
                                            kProcessingSampleRateHz, 1);
  if (!m_noiseSuppressor.init(noiseSettings)) {
    qCritical() << "Can't initialize noise suppressor.";
    return false;
  }
  if (!m_voiceDetector.init(config.voiceDetectionConfig())) {
    qCritical() << "Can't initialize voice detector.";
    return false;
  }
  // Switched after the stages that can refuse, so a failed call leaves the echo canceller as it
  // was.
  if (config.isEchoCancellationEnbled()) {
    m_echoCanceller.enable();
  } else {
    m_echoCanceller.disable();
  }
  return true;
}

void AudioProcessor::processFrame(DecodedAudioFrame* frame) {
  if (!frame || !m_processing) {
    return;
  }
  QMutexLocker locker(&m_lock);
  for (int i = 0; i < kProcessingFrameSamples; ++i) {
    m_captureBuffer[i] = toUnitScale(frame->getIntSample(i));
  }
  m_highPassFilter.process(m_captureBuffer.data(), kProcessingFrameSamples);
  m_echoCanceller.analyzeCapture();
  const webrtc::StreamConfig stream(kProcessingSampleRateHz, 1);
  const float* source[] = {m_captureBuffer.data()};
  float* destination[] = {m_captureOutput.data()};
  const int result = m_processing->ProcessStream(source, stream, stream, destination);
  if (result != webrtc::AudioProcessing::kNoError) {
    // The library leaves its output undefined on failure; pass the filtered signal on instead.
    std::copy(m_captureBuffer.begin(), m_captureBuffer.end(), m_captureOutput.begin());
  }
  // Read after ProcessStream because the detector answers for the frame processed last. Frames
  // that are not 16-bit still get the flag, but their samples stay as they came.
  frame->setVoice(m_voiceDetector.processAudio());
  if (frame->sampleSize() != kSampleSizeInt16) {
    return;
  }
  const int count = std::min(frame->samlesCount(), kProcessingFrameSamples);
  qint16* samples = frame->data();
  for (int i = 0; i < count; ++i) {
    samples[i] = toInt16(m_captureOutput[i]);
  }
}

void AudioProcessor::analyzeFrame(const DecodedAudioFrame& frame) {
  QMutexLocker locker(&m_lock);
  if (!m_echoCanceller.isEnabled()) {
    return;
  }
  const bool stereo = frame.channelsCount() == kStereo;
  for (int i = 0; i < kProcessingFrameSamples; ++i) {
    // The sum is an int, so two samples of 32767 average to 32767 without overflow; the division
    // truncates towards zero, so -3 and 0 give -1.
    const int sample = stereo ? (frame.getIntSample(2 * i) + frame.getIntSample(2 * i + 1)) / 2
                              : frame.getIntSample(i);
    m_renderBuffer[i] = toUnitScale(qint16(sample));
  }
  m_echoCanceller.analyzeRender(m_renderBuffer.data());
}

}  // namespace avp_audio

#include "media/voice_engine/impl/avp_audio/moc_AudioProcessor.cpp"
