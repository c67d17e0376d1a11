#pragma once
// The noise suppressor of the capture chain, with its on/off switch and suppression level.
#include <QObject>

#include "media/voice_engine/NoiseSuppressorConfig.h"

namespace webrtc {
class AudioProcessing;
}

namespace avp_noise_suppression {

class NoiseSuppressor : public QObject {
  Q_OBJECT
 public:
  // Switched on at level Very High with no channels: it suppresses nothing until init.
  explicit NoiseSuppressor(webrtc::AudioProcessing* processing);

  // Takes switch, bands (rate / 16000), channels and target from the settings, then discards the
  // suppressor state and builds a fresh one. A level outside 1..4 is logged and taken as the
  // highest. Always true.
  bool init(const NoiseSuppressorConfig& config);

  void enable();
  void disable();
  bool isEnabled() const { return m_enabled; }

  int bandsCount() const { return m_bandsCount; }
  int channelsCount() const { return m_channelsCount; }
  int suppressionTargetDb() const { return m_targetDb; }

  static int targetDbForLevel(NoiseSuppressorConfig::SuppressionLevel level);

 private:
  // The library suppresses while the switch is on and there is a channel to work on.
  void applySwitch();

  webrtc::AudioProcessing* m_processing;
  bool m_enabled = true;
  int m_bandsCount = 0;
  int m_channelsCount = 0;
  int m_targetDb = 21;
};

}  // namespace avp_noise_suppression
