#pragma once
// Keeps one platform device listener running on a worker thread while at least one public
// monitor is registered, and relays its device list changes to every registered monitor.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>

class AudioDevicesMonitor;
class MonitoredThread;

namespace audio_devices_impl {

class AudioDevicesMonitorPool : public QObject {
  Q_OBJECT

 public:
  static constexpr int kStopTimeoutMillis = 5000;

  // Made at first use, destroyed at process exit.
  static AudioDevicesMonitorPool* global();

  AudioDevicesMonitorPool();
  ~AudioDevicesMonitorPool() override;

  // Both callable from any thread; a monitor already registered is left alone.
  void addMonitor(AudioDevicesMonitor* monitor);
  void removeMonitor(AudioDevicesMonitor* monitor);

  int monitorCount() const;
  // The platform listener while one exists.
  AudioDevicesMonitor* platformMonitor() const;

 private:
  // With the mutex held: creates the platform listener for the first monitor, drops it after the last.
  void service();

  mutable QMutex m_mutex;
  MonitoredThread* m_workerThread = nullptr;
  QList<AudioDevicesMonitor*> m_monitors;
  QPointer<AudioDevicesMonitor> m_platformMonitor;
  QHash<AudioDevicesMonitor*, QMetaObject::Connection> m_connections;
};

}  // namespace audio_devices_impl
