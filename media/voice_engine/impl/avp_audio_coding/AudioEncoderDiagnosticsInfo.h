#pragma once
// What an encoder reports about itself: type, rate, frame length and the last compression ratio.
#include <QMetaType>

class QDataStream;

namespace avp_audio_coding {

class AudioEncoderDiagnosticsInfo {
 public:
  AudioEncoderDiagnosticsInfo() = default;
  AudioEncoderDiagnosticsInfo(unsigned char encoderType, unsigned short encoderSamplingRateHz,
                              unsigned char encoderFrameLengthMs);

  unsigned char encoderType() const { return m_encoderType; }
  unsigned short encoderSamplingRateHz() const { return m_encoderSamplingRateHz; }
  unsigned char encoderFrameLengthMs() const { return m_encoderFrameLengthMs; }
  unsigned char compresRatioPercents() const { return m_compresRatioPercents; }

  // Ratio from the raw and the encoded size of one frame.
  void setDataSizes(unsigned int rawDataSize, unsigned int encodedDataSize);

  bool operator==(const AudioEncoderDiagnosticsInfo& other) const = default;

 private:
  friend QDataStream& operator>>(QDataStream& stream, AudioEncoderDiagnosticsInfo& info);

  unsigned char m_encoderType = 0;
  unsigned short m_encoderSamplingRateHz = 0;
  unsigned char m_encoderFrameLengthMs = 0;
  unsigned char m_compresRatioPercents = 0;
};

QDataStream& operator<<(QDataStream& stream, const AudioEncoderDiagnosticsInfo& info);
QDataStream& operator>>(QDataStream& stream, AudioEncoderDiagnosticsInfo& info);

}  // namespace avp_audio_coding

Q_DECLARE_METATYPE(avp_audio_coding::AudioEncoderDiagnosticsInfo)
