#include "platform/audio/PlatformAudio.h"

#include <QMutex>

#include "platform/audio/LinuxQtAudioBackend.h"

namespace {

QMutex g_mutex;
std::shared_ptr<PlatformAudioBackend> g_backend;

}  // namespace

std::shared_ptr<PlatformAudioBackend> PlatformAudio::backend() {
  QMutexLocker lock(&g_mutex);
  if (!g_backend) g_backend = std::make_shared<LinuxQtAudioBackend>();
  return g_backend;
}

void PlatformAudio::setBackend(std::shared_ptr<PlatformAudioBackend> backend) {
  QMutexLocker lock(&g_mutex);
  g_backend = std::move(backend);
}
