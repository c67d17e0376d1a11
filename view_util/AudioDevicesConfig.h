#pragma once
// The microphone, the speaker for voice and the speaker for notification sounds of a profile, with
// the two voice volumes and the ducking switch. An empty device id stands for the system's default
// device, which the accessors then answer with. Per-profile section "audio-devices".
#include "config/ConfigSectionBase.h"

class AudioDevicesConfig : public ConfigSectionBase<AudioDevicesConfig> {
 public:
  static const QString ClassName;

  AudioDevicesConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  // Texts exactly, the volumes within one part in 10^12.
  bool operator==(const AudioDevicesConfig& other) const;
  bool operator!=(const AudioDevicesConfig& other) const { return !(*this == other); }

  // The stored device, or the system's default device as it was at the first call that needed it
  // in this run.
  const QString& audioInputDeviceId() const;
  const QString& audioInputDeviceName() const;
  const QString& audioOutputDeviceId() const;
  const QString& audioOutputDeviceName() const;
  // The ids as stored: empty for the system's default device, whichever it is at the moment.
  const QString& storedAudioInputDeviceId() const { return m_audioInputDeviceId; }
  const QString& storedAudioOutputDeviceId() const { return m_audioOutputDeviceId; }
  void setAudioInputDevice(const QString& id, const QString& name);
  void setAudioOutputDevice(const QString& id, const QString& name);

  double audioInputDeviceVolume() const { return m_audioInputDeviceVolume; }
  void setAudioInputDeviceVolume(double value) { m_audioInputDeviceVolume = value; }
  double audioOutputDeviceVolume() const { return m_audioOutputDeviceVolume; }
  void setAudioOutputDeviceVolume(double value) { m_audioOutputDeviceVolume = value; }
  // No fallback.
  const QString& ringingDeviceName() const { return m_ringingDeviceName; }
  void setRingingDeviceName(const QString& value) { m_ringingDeviceName = value; }
  bool isDuckingEnabled() const { return m_isDuckingEnabled; }
  void setDuckingEnabled(bool value) { m_isDuckingEnabled = value; }

 private:
  QString m_audioInputDeviceId;
  QString m_audioInputDeviceName;
  double m_audioInputDeviceVolume = 1.0;
  QString m_audioOutputDeviceId;
  QString m_audioOutputDeviceName;
  double m_audioOutputDeviceVolume = 1.0;
  QString m_ringingDeviceName;
  bool m_isDuckingEnabled = true;
};
