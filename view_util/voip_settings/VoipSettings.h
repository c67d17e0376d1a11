#pragma once
// The VoIP settings: which capture-processing stages of the voice engine run, how its Opus
// encoder is tuned, the bounds of its jitter buffers (in frames of 10 ms), and whether the
// system's own voice processing works on the microphone. Values are stored as given.
#include <QString>
#include <QtGlobal>

class Opts;

namespace voip_settings {

class VoipSettings {
 public:
  // Every switch off and every number 0: a blank to be filled completely.
  VoipSettings() = default;

  // The defaults of a stored section.
  static VoipSettings defaults();

  bool isSystemAudioProcessingEnabled() const { return m_isSystemAudioProcessingEnabled; }
  void setSystemAudioProcessingEnabled(bool value) { m_isSystemAudioProcessingEnabled = value; }
  bool isEchoCancellationEnabled() const { return m_isEchoCancellationEnabled; }
  void setEchoCancellationEnabled(bool value) { m_isEchoCancellationEnabled = value; }
  bool isNoiseSuppressionEnabled() const { return m_isNoiseSuppressionEnabled; }
  void setNoiseSuppressionEnabled(bool value) { m_isNoiseSuppressionEnabled = value; }
  bool isAutoGainControlEnabled() const { return m_isAutoGainControlEnabled; }
  void setAutoGainControlEnabled(bool value) { m_isAutoGainControlEnabled = value; }
  bool isAudioEncoderEnabled() const { return m_isAudioEncoderEnabled; }
  void setAudioEncoderEnabled(bool value) { m_isAudioEncoderEnabled = value; }
  int opusQualityLevel() const { return m_opusQualityLevel; }
  void setOpusQualityLevel(int value) { m_opusQualityLevel = value; }
  bool isForwardErrorCorrectionEnabled() const { return m_isForwardErrorCorrectionEnabled; }
  void setForwardErrorCorrectionEnabled(bool value) { m_isForwardErrorCorrectionEnabled = value; }
  int packetLossPercent() const { return m_packetLossPercent; }
  void setPacketLossPercent(int value) { m_packetLossPercent = value; }
  unsigned short minJitterBufferFramesCount() const { return m_minJitterBufferFramesCount; }
  void setMinJitterBufferFramesCount(unsigned short value) { m_minJitterBufferFramesCount = value; }
  unsigned short maxJitterBufferFramesCount() const { return m_maxJitterBufferFramesCount; }
  void setMaxJitterBufferFramesCount(unsigned short value) { m_maxJitterBufferFramesCount = value; }

  Opts toOpts() const;
  // A missing or unreadable key takes its default.
  void fromOpts(const Opts& opts);
  QString toString() const;

  bool operator==(const VoipSettings& other) const;
  bool operator!=(const VoipSettings& other) const { return !(*this == other); }

 private:
  bool m_isSystemAudioProcessingEnabled = false;
  bool m_isEchoCancellationEnabled = false;
  bool m_isNoiseSuppressionEnabled = false;
  bool m_isAutoGainControlEnabled = false;
  bool m_isAudioEncoderEnabled = false;
  qint32 m_opusQualityLevel = 0;
  bool m_isForwardErrorCorrectionEnabled = false;
  qint32 m_packetLossPercent = 0;
  quint16 m_minJitterBufferFramesCount = 0;
  quint16 m_maxJitterBufferFramesCount = 0;
};

}  // namespace voip_settings
