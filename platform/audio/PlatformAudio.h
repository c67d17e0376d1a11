#pragma once
// Which audio back end the process uses: the system's (Qt Multimedia) by default, a virtual one
// in tests and on machines without a sound card.
#include <memory>

class PlatformAudioBackend;

class PlatformAudio {
 public:
  PlatformAudio() = delete;

  // The back end in use; holding the returned pointer keeps it alive.
  static std::shared_ptr<PlatformAudioBackend> backend();
  // Null goes back to the system's back end, which is made when first asked for.
  static void setBackend(std::shared_ptr<PlatformAudioBackend> backend);
};
