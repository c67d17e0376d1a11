#include "media/audio_devices_test_kit/impl/AudioOutputHandler.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimer>

#include "core/execution_monitor/ActiveObjectThread.h"
#include "media/audio_devices/AudioOutput.h"

namespace audio_devices_test_kit_impl {

namespace {

// The device always plays the test sound's format, whatever the picker asked for.
constexpr int kSampleRate = 48000;
constexpr int kChannelCount = 2;

}  // namespace

AudioOutputHandlerServant::~AudioOutputHandlerServant() {
  // The device pulls from m_source; it goes first, before the members do.
  delete m_output;
}

void AudioOutputHandlerServant::create(const QString& deviceId, int sampleRate, int channelCount,
                                       bool isDuckingEnabled) {
  Q_UNUSED(sampleRate);
  Q_UNUSED(channelCount);
  m_output = new AudioOutput(&m_source, this);
  connect(m_output, &AudioOutput::speakerSignalLevel, this, &AudioOutputHandlerServant::onSignalLevelChanged);
  if (!m_output->initDevice(deviceId, kSampleRate, kChannelCount, isDuckingEnabled)) {
    qWarning() << "Can't initialize audio output device.";
    return;
  }
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &AudioOutputHandlerServant::onService);
  timer->start(kServiceIntervalMillis);
}

void AudioOutputHandlerServant::start() {
  if (m_output) m_output->start();
}

void AudioOutputHandlerServant::stop() {
  if (m_output) m_output->stop();
}

void AudioOutputHandlerServant::playTestSound() { m_source.start(); }

void AudioOutputHandlerServant::setVolume(double volume) {
  if (m_output) m_output->setVolume(volume);
}

void AudioOutputHandlerServant::onSignalLevelChanged(double level) {
  m_levelSum += level;
  m_levelCount += 1;
}

void AudioOutputHandlerServant::onService() {
  if (m_levelCount > 0) {
    emit signalLevelChanged(m_levelSum / m_levelCount);
    m_levelSum = 0;
    m_levelCount = 0;
  } else {
    emit signalLevelChanged(0.0);
  }
}

AudioOutputHandler::AudioOutputHandler(const QString& deviceId, int sampleRate, int channelCount,
                                       bool isDuckingEnabled, QObject* parent)
    : QObject(parent), m_servant(new AudioOutputHandlerServant) {
  auto* thread = new ActiveObjectThread(m_servant, this);
  AudioOutputHandlerServant* servant = m_servant;
  connect(
      thread, &QThread::started, servant,
      [=] { servant->create(deviceId, sampleRate, channelCount, isDuckingEnabled); }, Qt::DirectConnection);
  connect(m_servant, &AudioOutputHandlerServant::signalLevelChanged, this, &AudioOutputHandler::signalLevelChanged);
  thread->start();
}

void AudioOutputHandler::startAudioOutputDevice() {
  QMetaObject::invokeMethod(m_servant, &AudioOutputHandlerServant::start, Qt::QueuedConnection);
}

void AudioOutputHandler::stopAudioOutputDevice() {
  QMetaObject::invokeMethod(m_servant, &AudioOutputHandlerServant::stop, Qt::QueuedConnection);
}

void AudioOutputHandler::playTestSound() {
  QMetaObject::invokeMethod(m_servant, &AudioOutputHandlerServant::playTestSound, Qt::QueuedConnection);
}

void AudioOutputHandler::setVolume(double volume) {
  QMetaObject::invokeMethod(
      m_servant, [servant = m_servant, volume] { servant->setVolume(volume); }, Qt::QueuedConnection);
}

}  // namespace audio_devices_test_kit_impl

#include "media/audio_devices_test_kit/impl/moc_AudioOutputHandler.cpp"
