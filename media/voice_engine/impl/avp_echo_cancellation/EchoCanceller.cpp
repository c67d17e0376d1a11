#include "media/voice_engine/impl/avp_echo_cancellation/EchoCanceller.h"

#include <QDebug>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"

namespace avp_echo_cancellation {

EchoCanceller::EchoCanceller(webrtc::AudioProcessing* processing, const EchoCancellerConfig& config,
                             int samplingRateHz, int renderChannels, int captureChannels)
    : m_processing(processing), m_config(config) {
  if (samplingRateHz != avp_audio::kProcessingSampleRateHz || renderChannels != 1 || captureChannels != 1) {
    qWarning() << "Echo canceller runs at 48000 Hz mono, not at:" << samplingRateHz << renderChannels
               << captureChannels;
  }
  if (!m_processing) {
    return;
  }
  webrtc::Config options;
  options.Set<webrtc::ExtendedFilter>(new webrtc::ExtendedFilter(m_config.extendedFilter));
  options.Set<webrtc::DelayAgnostic>(new webrtc::DelayAgnostic(m_config.delayAgnostic));
  m_processing->SetExtraOptions(options);
  m_processing->echo_cancellation()->set_suppression_level(
      static_cast<webrtc::EchoCancellation::SuppressionLevel>(m_config.suppressionLevel));
  m_processing->echo_cancellation()->enable_drift_compensation(false);
  enable();
}

void EchoCanceller::analyzeRender(const float* samples) {
  if (!m_enabled || !m_processing) {
    return;
  }
  const webrtc::StreamConfig stream(avp_audio::kProcessingSampleRateHz, 1);
  const float* source[] = {samples};
  float* destination[] = {m_renderOutput};
  m_processing->ProcessReverseStream(source, stream, stream, destination);
}

void EchoCanceller::analyzeCapture() {
  if (m_enabled && m_processing) {
    m_processing->set_stream_delay_ms(m_config.streamDelayMs);
  }
}

void EchoCanceller::enable() {
  m_enabled = m_processing && m_processing->echo_cancellation()->Enable(true) == webrtc::AudioProcessing::kNoError;
}

void EchoCanceller::disable() {
  if (m_processing) {
    m_processing->echo_cancellation()->Enable(false);
  }
  m_enabled = false;
}

void EchoCanceller::setAudioBufferDelay(int delayMs) {
  m_config.streamDelayMs = delayMs;
}

void EchoCanceller::setCaptureOutputUsage(bool used) {
  if (m_processing) {
    m_processing->set_output_will_be_muted(!used);
  }
}

}  // namespace avp_echo_cancellation

#include "media/voice_engine/impl/avp_echo_cancellation/moc_EchoCanceller.cpp"
