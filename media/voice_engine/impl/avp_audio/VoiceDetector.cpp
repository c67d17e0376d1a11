/*
 * Drives the voice detection component of the shared front end: init sets its mode and frame size,
 * the audio processor's ProcessStream call runs it, and processAudio reads the answer. The front
 * end is borrowed, not owned, and has to outlive the calls made here.
 */
#include "media/voice_engine/impl/avp_audio/VoiceDetector.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>

namespace avp_audio {

namespace {

constexpr int kFrameSizeMs = 10;

// The library names its modes by likelihood: the most aggressive mode 3 is its very low likelihood.
webrtc::VoiceDetection::Likelihood libraryLikelihood(int mode) {
  switch (mode) {
    case 3:
      return webrtc::VoiceDetection::kVeryLowLikelihood;
    case 2:
      return webrtc::VoiceDetection::kLowLikelihood;
    case 1:
      return webrtc::VoiceDetection::kModerateLikelihood;
    default:
      return webrtc::VoiceDetection::kHighLikelihood;
  }
}

}  // namespace

VoiceDetector::VoiceDetector(webrtc::AudioProcessing* processing) : m_processing(processing) {}

int VoiceDetector::modeForLikelihood(VoiceDetectorConfig::Likelihood likelihood) {
  // Likelihood 0 gives mode 3 and likelihood 3 gives mode 0; a value outside the range, such as 7,
  // gives mode 2.
  const int value = int(likelihood);
  return value >= 0 && value <= 3 ? 3 - value : 2;
}

bool VoiceDetector::init(const VoiceDetectorConfig& config) {
  // Cleared first, so that a failure below leaves the detector reporting no voice and mode -1,
  // even after an earlier success.
  m_initialized = false;
  m_mode = -1;
  if (!m_processing) {
    return false;
  }
  webrtc::VoiceDetection* detection = m_processing->voice_detection();
  // Switching the component off and on again rebuilds its detector state.
  detection->Enable(false);
  const int mode = modeForLikelihood(config.likelihood());
  if (detection->set_likelihood(libraryLikelihood(mode)) != webrtc::AudioProcessing::kNoError ||
      detection->set_frame_size_ms(kFrameSizeMs) != webrtc::AudioProcessing::kNoError ||
      detection->Enable(true) != webrtc::AudioProcessing::kNoError) {
    detection->Enable(false);
    return false;
  }
  m_initialized = true;
  m_mode = mode;
  return true;
}

bool VoiceDetector::processAudio() const {
  // The flag also guards the pointer: it is true only after init found m_processing set.
  return m_initialized && m_processing->voice_detection()->stream_has_voice();
}

}  // namespace avp_audio

#include "media/voice_engine/impl/avp_audio/moc_VoiceDetector.cpp"
