/*
 * Checks, measures and names a PCM format.
 */
#include "platform/audio/PlatformAudioFormat.h"

bool PlatformAudioFormat::isValid() const {
  return sampleRate > 0 && channelCount > 0 && sampleType != SampleType::Unknown;
}

int PlatformAudioFormat::bytesPerSample() const {
  switch (sampleType) {
    case SampleType::Int16:
      return 2;
    case SampleType::Float32:
      return 4;
    case SampleType::Unknown:
      break;
  }
  // An unknown type has size 0, so test isValid() before dividing by a size that rests on this.
  return 0;
}

// Gives, for example, "48000 Hz, 2 channels, Int16", as used in error texts.
QString PlatformAudioFormat::toString() const {
  const char* type = sampleType == SampleType::Int16     ? "Int16"
                     : sampleType == SampleType::Float32 ? "Float32"
                                                         : "Unknown";
  return QStringLiteral("%1 Hz, %2 channels, %3").arg(sampleRate).arg(channelCount).arg(QLatin1String(type));
}
