/*
 * Creates and configures the shared front end, or returns null after logging; the deleter is
 * defined here because deleting needs the complete library type, which the header only declares.
 */
#include "media/voice_engine/impl/avp_audio/WebRtcAudioProcessing.h"

#include <QDebug>

#include <webrtc/modules/audio_processing/include/audio_processing.h>

namespace avp_audio {

void AudioProcessingDeleter::operator()(webrtc::AudioProcessing* processing) const {
  delete processing;
}

AudioProcessingPtr createAudioProcessing() {
  webrtc::Config config;
  // The config takes ownership of the new object.
  config.Set<webrtc::ExperimentalAgc>(new webrtc::ExperimentalAgc(false));
  AudioProcessingPtr processing(webrtc::AudioProcessing::Create(config));
  if (!processing) {
    qCritical() << "Can't create audio processing front end.";
    return nullptr;
  }
  webrtc::ProcessingConfig streams;
  streams.input_stream() = webrtc::StreamConfig(kProcessingSampleRateHz, 1);
  streams.output_stream() = webrtc::StreamConfig(kProcessingSampleRateHz, 1);
  streams.reverse_input_stream() = webrtc::StreamConfig(kProcessingSampleRateHz, 1);
  streams.reverse_output_stream() = webrtc::StreamConfig(kProcessingSampleRateHz, 1);
  const int result = processing->Initialize(streams);
  if (result != webrtc::AudioProcessing::kNoError) {
    qCritical() << "Can't initialize audio processing front end:" << result;
    // The smart pointer frees the front end that was already created.
    return nullptr;
  }
  // The audio processor runs its own HighPassFilter before ProcessStream, so a second one here
  // would filter twice.
  processing->high_pass_filter()->Enable(false);
  return processing;
}

}  // namespace avp_audio
