/*
 * Shares one platform listener among all registered monitors. Registration changes the monitor
 * list under the mutex and then calls service(), which creates or drops the listener to match; the
 * listener's signal is connected directly to each monitor's own. The worker thread starts with the
 * pool and keeps running while no monitor is registered.
 */
#include "media/audio_devices/impl/AudioDevicesMonitorPool.h"

#include <QMetaObject>

#include "core/execution_monitor/MonitoredThread.h"
#include "media/audio_devices/AudioDevicesMonitor.h"
#include "media/audio_devices/impl/_platforms/PlatformAudioDevicesMonitor.h"
#include "platform/audio/PlatformAudio.h"

namespace audio_devices_impl {

Q_GLOBAL_STATIC(AudioDevicesMonitorPool, g_pool)

AudioDevicesMonitorPool* AudioDevicesMonitorPool::global() { return g_pool(); }

AudioDevicesMonitorPool::AudioDevicesMonitorPool() {
  m_workerThread = new MonitoredThread(this);
  m_workerThread->setObjectName(QStringLiteral("AudioDevicesMonitorPool::m_workerThread"));
  m_workerThread->start(QThread::LowPriority);
  QMutexLocker lock(&m_mutex);
  service();
}

AudioDevicesMonitorPool::~AudioDevicesMonitorPool() {
  // The thread's end deletes the platform listener on the thread it lives on.
  m_workerThread->quit();
  m_workerThread->wait(kStopTimeoutMillis);
}

void AudioDevicesMonitorPool::addMonitor(AudioDevicesMonitor* monitor) {
  QMutexLocker lock(&m_mutex);
  if (m_monitors.contains(monitor)) return;
  m_monitors.append(monitor);
  service();
  // service() must run first, since it guarantees a listener to connect to. The handle is kept so
  // that removeMonitor() can cut exactly this link.
  m_connections.insert(monitor, connect(m_platformMonitor.data(), &AudioDevicesMonitor::availableAudioDevicesChanged,
                                        monitor, &AudioDevicesMonitor::availableAudioDevicesChanged));
}

void AudioDevicesMonitorPool::removeMonitor(AudioDevicesMonitor* monitor) {
  QMutexLocker lock(&m_mutex);
  // The list must shrink before service() runs, or the last removal would leave the listener
  // alive. An unregistered monitor passes through harmlessly: nothing is removed and an empty
  // connection is disconnected.
  m_monitors.removeOne(monitor);
  disconnect(m_connections.take(monitor));
  service();
}

int AudioDevicesMonitorPool::monitorCount() const {
  QMutexLocker lock(&m_mutex);
  return int(m_monitors.size());
}

AudioDevicesMonitor* AudioDevicesMonitorPool::platformMonitor() const {
  QMutexLocker lock(&m_mutex);
  return m_platformMonitor.data();
}

void AudioDevicesMonitorPool::service() {
  if (!m_monitors.isEmpty() && !m_platformMonitor) {
    auto* monitor = new PlatformAudioDevicesMonitor(PlatformAudio::backend());
    connect(m_workerThread, &QThread::finished, monitor, &QObject::deleteLater);
    monitor->moveToThread(m_workerThread);
    // Queued after the move, so start() runs in the worker's event loop and not on the thread that
    // registered the monitor.
    QMetaObject::invokeMethod(monitor, &AudioDevicesMonitor::start, Qt::QueuedConnection);
    m_platformMonitor = monitor;
  } else if (m_monitors.isEmpty() && m_platformMonitor) {
    // Deletion happens later, on the worker thread. Clearing the pointer at once makes a monitor
    // added in the meantime get a fresh listener instead of the one about to go.
    m_platformMonitor->deleteLater();
    m_platformMonitor = nullptr;
  }
}

}  // namespace audio_devices_impl

#include "media/audio_devices/impl/moc_AudioDevicesMonitorPool.cpp"
