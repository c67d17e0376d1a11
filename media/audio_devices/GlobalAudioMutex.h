#pragma once
// Serialises, across the process, the opening of audio devices, the device lists, the default
// device queries and the destruction of platform audio objects.
#include <QRecursiveMutex>

class GlobalAudioMutex {
 public:
  GlobalAudioMutex() = delete;

  // Recursive, so that an operation under it may use another one that takes it.
  static QRecursiveMutex& instance();
};
