/*
 * Computes the compression ratio for an encoder report and moves the report through a QDataStream,
 * with both stream operators sharing one field layout.
 */
#include "media/voice_engine/impl/avp_audio_coding/AudioEncoderDiagnosticsInfo.h"

#include <QDataStream>

namespace avp_audio_coding {

AudioEncoderDiagnosticsInfo::AudioEncoderDiagnosticsInfo(unsigned char encoderType,
                                                         unsigned short encoderSamplingRateHz,
                                                         unsigned char encoderFrameLengthMs)
    : m_encoderType(encoderType),
      m_encoderSamplingRateHz(encoderSamplingRateHz),
      m_encoderFrameLengthMs(encoderFrameLengthMs) {}

void AudioEncoderDiagnosticsInfo::setDataSizes(unsigned int rawDataSize, unsigned int encodedDataSize) {
  if (rawDataSize == 0) {
    // Nothing was compressed; a ratio from a division by zero would be meaningless.
    m_compresRatioPercents = 0;
    return;
  }
  // This is the share saved, not the share kept: 960 raw bytes encoded to 100 give 89.58, stored
  // as 89 because the cast drops the fraction.
  const double ratio = 100.0 - 100.0 * double(encodedDataSize) / double(rawDataSize);
  m_compresRatioPercents = static_cast<unsigned char>(static_cast<int>(ratio));
}

// Writes five bytes: type, a two-byte rate, length, ratio. The reader must keep the same order and
// widths.
QDataStream& operator<<(QDataStream& stream, const AudioEncoderDiagnosticsInfo& info) {
  return stream << quint8(info.encoderType()) << quint16(info.encoderSamplingRateHz())
                << quint8(info.encoderFrameLengthMs()) << quint8(info.compresRatioPercents());
}

QDataStream& operator>>(QDataStream& stream, AudioEncoderDiagnosticsInfo& info) {
  quint8 type = 0;
  quint16 rate = 0;
  quint8 length = 0;
  quint8 ratio = 0;
  stream >> type >> rate >> length >> ratio;
  // The constructor leaves the ratio at 0, so it is set directly, which is why this operator is a
  // friend.
  info = AudioEncoderDiagnosticsInfo(type, rate, length);
  info.m_compresRatioPercents = ratio;
  return stream;
}

}  // namespace avp_audio_coding
