#pragma once
// Settings of the capture side's noise suppressor.
#include <QString>

class NoiseSuppressorConfig {
 public:
  // Each level selects a suppression target: 6, 12, 18 and 21 dB.
  enum SuppressionLevel : int {
    Low = 1,
    Moderate = 2,
    High = 3,
    VeryHigh = 4,
  };

  NoiseSuppressorConfig(bool suppressionEnabled, SuppressionLevel suppressionLevel, int samplingRateHz,
                        int channelsCount)
      : m_suppressionEnabled(suppressionEnabled),
        m_suppressionLevel(suppressionLevel),
        m_samplingRateHz(samplingRateHz),
        m_channelsCount(channelsCount) {}

  bool isSuppressionEnabled() const { return m_suppressionEnabled; }
  SuppressionLevel suppressionLevel() const { return m_suppressionLevel; }
  int samplingRateHz() const { return m_samplingRateHz; }
  int channelsCount() const { return m_channelsCount; }

  // One line; a level outside 1..4 leaves its value blank.
  QString toString() const;

 private:
  bool m_suppressionEnabled;
  SuppressionLevel m_suppressionLevel;
  int m_samplingRateHz;
  int m_channelsCount;
};
