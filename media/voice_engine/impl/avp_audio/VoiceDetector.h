#pragma once
// Switchless voice detector of the capture chain: the front end's voice detection on the lowest
// band (0-8 kHz at 16000 Hz) of each 10 ms capture frame.
#include <QObject>

#include "media/voice_engine/VoiceDetectorConfig.h"

namespace webrtc {
class AudioProcessing;
}

namespace avp_audio {

class VoiceDetector : public QObject {
  Q_OBJECT
 public:
  explicit VoiceDetector(webrtc::AudioProcessing* processing);

  // Drops any detector state and builds a new one in the mode the likelihood selects
  // (3 - likelihood for 0..3, 2 for anything else). False, with no state kept, when the library
  // refuses it.
  bool init(const VoiceDetectorConfig& config);
  bool isInitialized() const { return m_initialized; }
  // Aggressiveness 0 (least) to 3 (most); -1 before a successful init.
  int mode() const { return m_mode; }

  // The detector's answer for the frame the front end processed last.
  bool processAudio() const;

  static int modeForLikelihood(VoiceDetectorConfig::Likelihood likelihood);

 private:
  webrtc::AudioProcessing* m_processing;
  bool m_initialized = false;
  int m_mode = -1;
};

}  // namespace avp_audio
