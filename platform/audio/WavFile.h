#pragma once
// RIFF WAVE files of 16-bit integer or 32-bit float PCM: the sounds the program ships and the
// files a user picks for notifications. Anything else is refused with a description.
#include <QByteArray>
#include <QString>

#include "platform/audio/PlatformAudioFormat.h"

struct WavSound {
  PlatformAudioFormat format;
  // Interleaved little-endian samples, whole frames only.
  QByteArray data;
};

class WavFile {
 public:
  WavFile() = delete;

  static bool decode(const QByteArray& bytes, WavSound* sound, QString* error);
  // Resource paths (":/...") work as well.
  static bool read(const QString& path, WavSound* sound, QString* error);
  static QByteArray encode(const WavSound& sound);
};
