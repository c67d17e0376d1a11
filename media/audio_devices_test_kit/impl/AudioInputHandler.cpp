#include "media/audio_devices_test_kit/impl/AudioInputHandler.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>

#include "core/execution_monitor/ActiveObjectThread.h"
#include "media/audio_devices/AudioInput.h"

namespace audio_devices_test_kit_impl {

void AudioInputHandlerServant::create(const QString& deviceId) {
  m_input = new AudioInput(this);
  connect(m_input, &AudioInput::microphoneSignalLevel, this, &AudioInputHandlerServant::onSignalLevelChanged);
  if (!m_input->initDevice(deviceId, QString())) {
    qWarning() << "Can't initialize audio input device.";
    return;
  }
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &AudioInputHandlerServant::onService);
  timer->start(kServiceIntervalMillis);
}

void AudioInputHandlerServant::start() {
  if (m_input) m_input->start();
}

void AudioInputHandlerServant::stop() {
  if (m_input) m_input->stop();
}

void AudioInputHandlerServant::setVolume(double volume) {
  if (m_input) m_input->setVolume(volume);
}

void AudioInputHandlerServant::onSignalLevelChanged(double level) {
  m_levelSum += level;
  m_levelCount += 1;
}

void AudioInputHandlerServant::onService() {
  if (m_levelCount > 0) {
    emit signalLevelChanged(m_levelSum / m_levelCount);
    m_levelSum = 0;
    m_levelCount = 0;
  } else {
    emit signalLevelChanged(0.0);
  }
}

AudioInputHandler::AudioInputHandler(const QString& deviceId, QObject* parent)
    : QObject(parent), m_servant(new AudioInputHandlerServant) {
  auto* thread = new ActiveObjectThread(m_servant, this);
  AudioInputHandlerServant* servant = m_servant;
  connect(thread, &QThread::started, servant, [servant, deviceId] { servant->create(deviceId); },
          Qt::DirectConnection);
  connect(m_servant, &AudioInputHandlerServant::signalLevelChanged, this, &AudioInputHandler::signalLevelChanged);
  thread->start();
}

void AudioInputHandler::startAudioInputDevice() {
  QMetaObject::invokeMethod(m_servant, &AudioInputHandlerServant::start, Qt::QueuedConnection);
}

void AudioInputHandler::stopAudioInputDevice() {
  QMetaObject::invokeMethod(m_servant, &AudioInputHandlerServant::stop, Qt::QueuedConnection);
}

void AudioInputHandler::setVolume(double volume) {
  QMetaObject::invokeMethod(
      m_servant, [servant = m_servant, volume] { servant->setVolume(volume); }, Qt::QueuedConnection);
}

}  // namespace audio_devices_test_kit_impl

#include "media/audio_devices_test_kit/impl/moc_AudioInputHandler.cpp"
