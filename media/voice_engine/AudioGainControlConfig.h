#pragma once
// Settings of the capture side's gain stage: a fixed digital gain, an optional adaptive digital
// gain and the limiter behind them.
#include <QString>

class AudioGainControlConfig {
 public:
  struct AdaptiveDigital {
    bool enabled = false;
    bool dryRun = false;
    // 1: the noise-floor estimator.
    int noiseEstimator = 1;
    int voiceDetectorResetPeriodMs = 1500;
    int adjacentSpeechFramesThreshold = 12;
    float maxGainChangeDbPerSecond = 3.0f;
    float maxOutputNoiseLevelDbfs = -50.0f;
    bool sse2Allowed = true;
    bool avx2Allowed = true;
    bool neonAllowed = true;

    bool operator==(const AdaptiveDigital&) const = default;
  };

  int samplingRateHz = 16000;
  float fixedDigitalGainDb = 0.0f;
  AdaptiveDigital adaptiveDigital;

  bool operator==(const AudioGainControlConfig&) const = default;
};
