/*
 * Checks an audio or video configuration before an encoder is built from it; the GOP size goes
 * unchecked because values below 1 have a meaning too.
 */
#include "media/media_recorder/StreamConfig.h"

namespace media_recorder {

bool AudioStreamConfig::isValid() const {
  return m_codecId != 0 && m_inputFormat.isValid() && m_outputFormat.isValid() && m_bitRate > 0;
}

bool VideoStreamConfig::isValid() const {
  return m_codecId != 0 && m_pixelFormat != PixelFormat::Format_None && m_pictureSize.width() > 0 &&
         m_pictureSize.height() > 0 && m_frameRate >= Rational(1, 1) && m_bitRate > 0;
}

}  // namespace media_recorder
