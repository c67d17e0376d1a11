#include "media/audio_devices_test_kit/AudioInputTester.h"
#include "media/audio_devices_test_kit/AudioOutputTester.h"
#include "media/audio_devices_test_kit/impl/AudioInputHandler.h"
#include "media/audio_devices_test_kit/impl/AudioOutputHandler.h"

using audio_devices_test_kit_impl::AudioInputHandler;
using audio_devices_test_kit_impl::AudioOutputHandler;

AudioInputTester::AudioInputTester(const QString& deviceId, QObject* parent)
    : QObject(parent), m_handler(new AudioInputHandler(deviceId, this)) {
  connect(m_handler, &AudioInputHandler::signalLevelChanged, this, &AudioInputTester::signalLevelChanged);
}

void AudioInputTester::start() { m_handler->startAudioInputDevice(); }
void AudioInputTester::stop() { m_handler->stopAudioInputDevice(); }
void AudioInputTester::setVolume(double volume) { m_handler->setVolume(volume); }

AudioOutputTester::AudioOutputTester(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled,
                                     QObject* parent)
    : QObject(parent), m_handler(new AudioOutputHandler(deviceId, sampleRate, channelCount, isDuckingEnabled, this)) {
  connect(m_handler, &AudioOutputHandler::signalLevelChanged, this, &AudioOutputTester::signalLevelChanged);
}

void AudioOutputTester::start() { m_handler->startAudioOutputDevice(); }
void AudioOutputTester::stop() { m_handler->stopAudioOutputDevice(); }
void AudioOutputTester::playTestSound() { m_handler->playTestSound(); }
void AudioOutputTester::setVolume(double volume) { m_handler->setVolume(volume); }

#include "media/audio_devices_test_kit/moc_AudioInputTester.cpp"
#include "media/audio_devices_test_kit/moc_AudioOutputTester.cpp"
