/*
 * Builds a text form of the encoder section, adding the Opus settings only when their own text is
 * not empty.
 */
#include "media/voice_engine/AudioEncoderConfig.h"

QString AudioEncoderConfig::toString() const {
  QString text = QStringLiteral("Encoder type: OPUS");
  const QString opusText = m_opusEncoderConfig.toString();
  if (!opusText.isEmpty()) {
    text += QStringLiteral("Encoder settings:") + opusText;
  }
  return text;
}
