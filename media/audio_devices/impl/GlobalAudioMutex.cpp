/*
 * Provides one process-wide lock that its holding thread may take again.
 */
#include "media/audio_devices/GlobalAudioMutex.h"

QRecursiveMutex& GlobalAudioMutex::instance() {
  static QRecursiveMutex mutex;
  return mutex;
}
