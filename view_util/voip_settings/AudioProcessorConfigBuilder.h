#pragma once
// The voice engine's configuration from the VoIP settings: equal settings give equal
// configurations, and the system-processing switch does not enter it.
#include "media/voice_engine/VoipConfig.h"

namespace voip_settings {

class VoipSettings;

class AudioProcessorConfigBuilder {
 public:
  AudioProcessorConfigBuilder() = delete;

  // Jitter bounds the voice engine cannot run with (minimum not below the maximum) give the
  // default bounds, with a warning.
  static VoipConfig build(const VoipSettings& settings);
};

}  // namespace voip_settings
