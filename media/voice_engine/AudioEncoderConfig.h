#pragma once
// The encoder section of the voice engine configuration; the encoder is always Opus.
#include <QString>

#include "media/voice_engine/OpusEncoderConfig.h"

class AudioEncoderConfig {
 public:
  OpusEncoderConfig& opusEncoderConfig() { return m_opusEncoderConfig; }
  const OpusEncoderConfig& opusEncoderConfig() const { return m_opusEncoderConfig; }

  QString toString() const;

  bool operator==(const AudioEncoderConfig& other) const = default;

 private:
  OpusEncoderConfig m_opusEncoderConfig;
};
