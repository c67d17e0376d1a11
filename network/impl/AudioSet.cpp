/*
 * Connects the voice engine with the audio devices. Captured frames are pushed into the engine by
 * a signal, while the output device pulls mixed frames through a small source object. A device is
 * built from the current config and then started or stopped from the current summary, so each
 * rebuild has to be followed by applyNetworkIntercomSummary().
 */
#include "network/impl/AudioSet.h"

#include <QDebug>

#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "media/voice_engine/DecodedAudioFrame.h"
#include "media/voice_engine/Voip.h"

namespace network_impl {

FarEndFramesSource::FarEndFramesSource(Voip* voip) : m_voip(voip) {}

QByteArray FarEndFramesSource::nextAudioFrame() {
  // The guarded pointer turns null when the engine is destroyed, and the speaker then gets an
  // empty array.
  Voip* voip = m_voip.data();
  return voip ? voip->nextFrameForRendering().dataAsByteArray() : QByteArray();
}

bool FarEndFramesSource::hasNextAudioFrame() {
  Voip* voip = m_voip.data();
  return voip && voip->hasFrameForRendering();
}

AudioSet::AudioSet(const AudioSetConfig& config, const NetworkIntercomSummary& summary, Voip* voip, QObject* parent)
    : QObject(parent), m_config(config), m_summary(summary), m_voip(voip) {
  recreateAudioOutput();
  recreateAudioInput();
  applyNetworkIntercomSummary();
}

void AudioSet::setAudioSetConfig(const AudioSetConfig& config) {
  if (config == m_config) return;
  const AudioSetConfig old = m_config;
  // Switching the built-in processing rebuilds both devices, while a change of ducking rebuilds
  // the output alone.
  const bool processingChanged = old.isBuiltInAudioProcessingEnabled() != config.isBuiltInAudioProcessingEnabled();
  const bool recreateOutput = processingChanged || old.audioOutputDeviceId() != config.audioOutputDeviceId() ||
                              old.isDuckingEnabled() != config.isDuckingEnabled();
  const bool recreateInput = processingChanged || old.audioInputDeviceId() != config.audioInputDeviceId();
  // The new config must be in place before the rebuilds, because they read the device ids and
  // volumes from m_config.
  m_config = config;
  if (recreateOutput) recreateAudioOutput();
  if (recreateInput) recreateAudioInput();
  if (old.audioOutputVolume() != config.audioOutputVolume()) m_audioOutput->setVolume(config.audioOutputVolume());
  if (old.audioInputVolume() != config.audioInputVolume()) m_audioInput->setVolume(config.audioInputVolume());
  // A rebuilt device has not been started yet. A change of volume alone skips this and leaves the
  // devices running.
  if (recreateOutput || recreateInput) applyNetworkIntercomSummary();
}

void AudioSet::setNetworkIntercomSummary(const NetworkIntercomSummary& summary) {
  if (summary == m_summary) return;
  m_summary = summary;
  applyNetworkIntercomSummary();
}

void AudioSet::applyNetworkIntercomSummary() {
  if (m_summary.isListeningEnabled()) {
    m_audioOutput->start();
  } else {
    m_audioOutput->stop();
  }
  if (m_summary.isTalkingEnabled()) {
    m_audioInput->start();
  } else {
    m_audioInput->stop();
  }
}

void AudioSet::recreateAudioOutput() {
  delete m_audioOutput;
  auto* source = new FarEndFramesSource(m_voip);
  m_audioOutput = new AudioOutput(source, this);
  // The source has to exist before the output that takes it, so it gets its parent afterwards;
  // from then on it is deleted together with the output.
  source->setParent(m_audioOutput);
  if (m_audioOutput->initDevice(m_config.audioOutputDeviceId(), OutputSamplingRate, OutputChannelCount,
                                m_config.isDuckingEnabled())) {
    m_audioOutput->setVolume(m_config.audioOutputVolume());
  } else {
    qWarning() << "Can't initialize audio set output device.";
  }
}

void AudioSet::recreateAudioInput() {
  delete m_audioInput;
  m_audioInput = new AudioInput(this);
  // With built-in processing the input is also given the output device's id; without it that id
  // stays empty.
  if (!m_config.isBuiltInAudioProcessingEnabled()) {
    if (!m_audioInput->initDevice(m_config.audioInputDeviceId(), QString())) {
      qWarning() << "Can't initialize input audio device.";
      return;
    }
  } else if (!m_audioInput->initDevice(m_config.audioInputDeviceId(), m_config.audioOutputDeviceId())) {
    qWarning() << "Can't initialize input audio device with system audio processing enabled.";
    return;
  }
  m_audioInput->setVolume(m_config.audioInputVolume());
  // Reached after a successful initialization only, so a device that failed delivers nothing to
  // the engine. Deleting the input ends the connection.
  connect(m_audioInput, &AudioInput::newCapturedFrame, m_voip, &Voip::processNearEndAudio);
}

}  // namespace network_impl

#include "network/impl/moc_AudioSet.cpp"
