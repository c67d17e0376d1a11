#include "media/audio_devices/AudioDevicesMonitor.h"

#include "media/audio_devices/impl/AudioDevicesMonitorPool.h"

using audio_devices_impl::AudioDevicesMonitorPool;

AudioDevicesMonitor::AudioDevicesMonitor(QObject* parent) : QObject(parent) {}

AudioDevicesMonitor::~AudioDevicesMonitor() {
  // A monitor that was never started leaves the pool alone (and never creates it).
  if (m_registered) AudioDevicesMonitorPool::global()->removeMonitor(this);
}

void AudioDevicesMonitor::start() {
  m_registered = true;
  AudioDevicesMonitorPool::global()->addMonitor(this);
}

void AudioDevicesMonitor::stop() {
  if (!m_registered) return;
  AudioDevicesMonitorPool::global()->removeMonitor(this);
  m_registered = false;
}

#include "media/audio_devices/moc_AudioDevicesMonitor.cpp"
