#pragma once
// The devices and volumes the voice link plays and captures with. The host always supplies a
// filled value; the defaults only describe a value nobody filled in.
#include <QMetaType>
#include <QString>

class AudioSetConfig {
 public:
  AudioSetConfig() = default;
  AudioSetConfig(const QString& audioInputDeviceId, const QString& audioOutputDeviceId,
                 bool isBuiltInAudioProcessingEnabled, double audioInputVolume, double audioOutputVolume,
                 bool isDuckingEnabled);

  const QString& audioInputDeviceId() const { return m_audioInputDeviceId; }
  const QString& audioOutputDeviceId() const { return m_audioOutputDeviceId; }
  // Capture through the platform's own voice processing.
  bool isBuiltInAudioProcessingEnabled() const { return m_isBuiltInAudioProcessingEnabled; }
  double audioInputVolume() const { return m_audioInputVolume; }
  double audioOutputVolume() const { return m_audioOutputVolume; }
  // Lower other sounds while a conversation runs.
  bool isDuckingEnabled() const { return m_isDuckingEnabled; }

  // The volumes are compared as exact doubles.
  bool operator==(const AudioSetConfig& other) const;
  bool operator!=(const AudioSetConfig& other) const { return !(*this == other); }

  QString toString() const;

 private:
  QString m_audioInputDeviceId;
  QString m_audioOutputDeviceId;
  bool m_isBuiltInAudioProcessingEnabled = false;
  double m_audioInputVolume = 0.0;
  double m_audioOutputVolume = 0.0;
  bool m_isDuckingEnabled = true;
};

Q_DECLARE_METATYPE(AudioSetConfig)
