#pragma once
// Opus settings of the voice encoder.
#include <QString>

class OpusEncoderConfig {
 public:
  int bitPerSecRate() const { return m_bitPerSecRate; }
  void setBitPerSecRate(int bitPerSecRate) { m_bitPerSecRate = bitPerSecRate; }
  // The highest rate the far end is expected to play; it caps the coded bandwidth.
  int maxPlaybackRateHz() const { return m_maxPlaybackRateHz; }
  void setMaxPlaybackRateHz(int maxPlaybackRateHz) { m_maxPlaybackRateHz = maxPlaybackRateHz; }
  // Expected packet loss in percent.
  int packetLossRate() const { return m_packetLossRate; }
  void setPacketLossRate(int packetLossRate) { m_packetLossRate = packetLossRate; }
  // Opus complexity, 0 to 10; other values are clamped with a warning.
  qint32 qualityLevel() const { return m_qualityLevel; }
  void setQualityLevel(qint32 qualityLevel);
  bool isForwardErrorCorrectionEnabled() const { return m_forwardErrorCorrection; }
  void setForwardErrorCorrectionEnabled(bool enabled) { m_forwardErrorCorrection = enabled; }
  bool isDiscontinuousTransmissionEnabled() const { return m_discontinuousTransmission; }
  void setDiscontinuousTransmissionEnabled(bool enabled) { m_discontinuousTransmission = enabled; }
  bool isConstantBitrateEnabled() const { return m_constantBitrate; }
  void setConstantBitrateEnabled(bool enabled) { m_constantBitrate = enabled; }

  // Each key directly followed by its value, without separators.
  QString toString() const;

  bool operator==(const OpusEncoderConfig& other) const = default;

 private:
  int m_bitPerSecRate = 48000;
  int m_maxPlaybackRateHz = 48000;
  int m_packetLossRate = 20;
  qint32 m_qualityLevel = 10;
  bool m_forwardErrorCorrection = true;
  bool m_discontinuousTransmission = false;
  bool m_constantBitrate = false;
};
