/*
 * Maps a codec to a fixed name; a number cast from outside the enumerators matches no case and
 * reaches the final return.
 */
#include "media/voice_engine/AudioFrameFormat.h"

QString codecToString(Codec codec) {
  switch (codec) {
    case kCodecOpus:
      return QStringLiteral("OPUS");
    case kCodecG722:
      return QStringLiteral("G722");
    case kCodecIlbc:
      return QStringLiteral("ILBC");
    case kCodecSpeex:
      return QStringLiteral("SPEEX");
  }
  return QStringLiteral("Undefined");
}
