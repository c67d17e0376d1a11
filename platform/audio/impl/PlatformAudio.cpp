#include "platform/audio/PlatformAudio.h"

#include <QCoreApplication>
#include <QMutex>

#include "platform/audio/LinuxQtAudioBackend.h"

namespace {

QMutex g_mutex;
std::shared_ptr<PlatformAudioBackend> g_backend;

// The system's back end owns threads and Qt Multimedia objects that must go while the
// application object still exists, not at static destruction.
void releaseBackendAtExit() {
  std::shared_ptr<PlatformAudioBackend> released;
  QMutexLocker lock(&g_mutex);
  released.swap(g_backend);
  lock.unlock();
}

}  // namespace

std::shared_ptr<PlatformAudioBackend> PlatformAudio::backend() {
  QMutexLocker lock(&g_mutex);
  if (!g_backend) {
    g_backend = std::make_shared<LinuxQtAudioBackend>();
    if (QCoreApplication::instance()) qAddPostRoutine(releaseBackendAtExit);
  }
  return g_backend;
}

void PlatformAudio::setBackend(std::shared_ptr<PlatformAudioBackend> backend) {
  QMutexLocker lock(&g_mutex);
  g_backend = std::move(backend);
}
