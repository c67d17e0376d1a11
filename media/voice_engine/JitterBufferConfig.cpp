#include "media/voice_engine/JitterBufferConfig.h"

QString JitterBufferConfig::toString() const {
  return QStringLiteral("Jitter buffer min size:%1 ms\nJitter buffer max size:%2 ms\n")
      .arg(int(m_minFramesCount) * 10)
      .arg(int(m_maxFramesCount) * 10);
}
