/*
 * Keeps the chosen audio input and output devices, their volumes, the name of the ringing device
 * and the ducking switch, and converts them to and from Opts. An empty device id or name means
 * that nothing was chosen, and the getters for input and output then answer with the system's
 * default device. Saving and comparing use the stored values, not those answers, so "no choice"
 * survives a round trip.
 */
#include "view_util/AudioDevicesConfig.h"

#include <QtGlobal>

#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"

namespace {
// toOpts() and fromOpts() share these keys. With a changed key, values stored under the old one
// are no longer found and the defaults apply.
const QString kAudioInputDeviceIdKey = QStringLiteral("m_audioInputDeviceId");
const QString kAudioInputDeviceNameKey = QStringLiteral("m_audioInputDeviceName");
const QString kAudioInputDeviceVolumeKey = QStringLiteral("m_audioInputDeviceVolume");
const QString kAudioOutputDeviceIdKey = QStringLiteral("m_audioOutputDeviceId");
const QString kAudioOutputDeviceNameKey = QStringLiteral("m_audioOutputDeviceName");
const QString kAudioOutputDeviceVolumeKey = QStringLiteral("m_audioOutputDeviceVolume");
const QString kRingingDeviceNameKey = QStringLiteral("m_ringingDeviceName");
const QString kDuckingEnabledKey = QStringLiteral("m_isDuckingEnabled");

// The system's default devices as they were when first needed; kept for the run.
const AudioDeviceInfo& defaultInputDevice() {
  // Held inside the function so that the system is asked only once a getter has to fall back, not
  // at program start.
  static const AudioDeviceInfo device = AudioInput::defaultInputAudioDevice();
  return device;
}

const AudioDeviceInfo& defaultOutputDevice() {
  static const AudioDeviceInfo device = AudioOutput::defaultOutputAudioDevice();
  return device;
}
}  // namespace

const QString AudioDevicesConfig::ClassName = QStringLiteral("AudioDevicesConfig");

// Reading empty Opts sets each field to its default, so the defaults are written down in one
// place, fromOpts().
AudioDevicesConfig::AudioDevicesConfig() : ConfigSectionBase(QStringLiteral("audio-devices")) { fromOpts(Opts()); }

Opts AudioDevicesConfig::toOpts() const {
  Opts opts;
  // The field is written, not the getter's answer. Otherwise today's default device would be saved
  // as if the user had picked it.
  opts.putString(kAudioInputDeviceIdKey, m_audioInputDeviceId);
  opts.putString(kAudioInputDeviceNameKey, m_audioInputDeviceName);
  opts.putDouble(kAudioInputDeviceVolumeKey, m_audioInputDeviceVolume);
  opts.putString(kAudioOutputDeviceIdKey, m_audioOutputDeviceId);
  opts.putString(kAudioOutputDeviceNameKey, m_audioOutputDeviceName);
  opts.putDouble(kAudioOutputDeviceVolumeKey, m_audioOutputDeviceVolume);
  opts.putString(kRingingDeviceNameKey, m_ringingDeviceName);
  opts.putBool(kDuckingEnabledKey, m_isDuckingEnabled);
  return opts;
}

// Assigns each field that toOpts() writes, so nothing of the former state remains. Missing keys
// give no chosen device, a volume of 1.0 and ducking switched on.
void AudioDevicesConfig::fromOpts(const Opts& opts) {
  m_audioInputDeviceId = opts.getString(kAudioInputDeviceIdKey, QString());
  m_audioInputDeviceName = opts.getString(kAudioInputDeviceNameKey, QString());
  m_audioInputDeviceVolume = opts.getDouble(kAudioInputDeviceVolumeKey, 1.0);
  m_audioOutputDeviceId = opts.getString(kAudioOutputDeviceIdKey, QString());
  m_audioOutputDeviceName = opts.getString(kAudioOutputDeviceNameKey, QString());
  m_audioOutputDeviceVolume = opts.getDouble(kAudioOutputDeviceVolumeKey, 1.0);
  m_ringingDeviceName = opts.getString(kRingingDeviceNameKey, QString());
  m_isDuckingEnabled = opts.getBool(kDuckingEnabledKey, true);
}

bool AudioDevicesConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast does no check, so other must already be known to be an AudioDevicesConfig.
  return *this == static_cast<const AudioDevicesConfig&>(other);
}

// The volumes are compared with a small tolerance, so 0.1 + 0.2 equals 0.3; two volumes of zero
// are equal as well. An unset device differs from the same device chosen by name, even though the
// getters may answer alike.
bool AudioDevicesConfig::operator==(const AudioDevicesConfig& other) const {
  return m_audioInputDeviceId == other.m_audioInputDeviceId &&
         m_audioInputDeviceName == other.m_audioInputDeviceName &&
         qFuzzyCompare(m_audioInputDeviceVolume, other.m_audioInputDeviceVolume) &&
         m_audioOutputDeviceId == other.m_audioOutputDeviceId &&
         m_audioOutputDeviceName == other.m_audioOutputDeviceName &&
         qFuzzyCompare(m_audioOutputDeviceVolume, other.m_audioOutputDeviceVolume) &&
         m_ringingDeviceName == other.m_ringingDeviceName && m_isDuckingEnabled == other.m_isDuckingEnabled;
}

// Id and name fall back separately: a stored id with an empty name comes with the name of the
// default device.
const QString& AudioDevicesConfig::audioInputDeviceId() const {
  return m_audioInputDeviceId.isEmpty() ? defaultInputDevice().id() : m_audioInputDeviceId;
}

const QString& AudioDevicesConfig::audioInputDeviceName() const {
  return m_audioInputDeviceName.isEmpty() ? defaultInputDevice().name() : m_audioInputDeviceName;
}

const QString& AudioDevicesConfig::audioOutputDeviceId() const {
  return m_audioOutputDeviceId.isEmpty() ? defaultOutputDevice().id() : m_audioOutputDeviceId;
}

const QString& AudioDevicesConfig::audioOutputDeviceName() const {
  return m_audioOutputDeviceName.isEmpty() ? defaultOutputDevice().name() : m_audioOutputDeviceName;
}

// Sets both parts together so that they describe one device. Two empty strings return to the
// system's default.
void AudioDevicesConfig::setAudioInputDevice(const QString& id, const QString& name) {
  m_audioInputDeviceId = id;
  m_audioInputDeviceName = name;
}

void AudioDevicesConfig::setAudioOutputDevice(const QString& id, const QString& name) {
  m_audioOutputDeviceId = id;
  m_audioOutputDeviceName = name;
}
