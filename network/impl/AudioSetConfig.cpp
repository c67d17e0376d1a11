/*
 * Holds the user's choice of audio devices, volumes and processing as a plain value, with
 * comparison and a text form for logs. AudioSet compares configs field by field to decide which
 * device to rebuild and which merely needs a new volume.
 */
#include "network/AudioSetConfig.h"

#include "core/prime/ToStringHelper.h"

AudioSetConfig::AudioSetConfig(const QString& audioInputDeviceId, const QString& audioOutputDeviceId,
                               bool isBuiltInAudioProcessingEnabled, double audioInputVolume,
                               double audioOutputVolume, bool isDuckingEnabled)
    : m_audioInputDeviceId(audioInputDeviceId),
      m_audioOutputDeviceId(audioOutputDeviceId),
      m_isBuiltInAudioProcessingEnabled(isBuiltInAudioProcessingEnabled),
      m_audioInputVolume(audioInputVolume),
      m_audioOutputVolume(audioOutputVolume),
      m_isDuckingEnabled(isDuckingEnabled) {}

// AudioSet leaves its devices alone when this returns true, so a field left out here could change
// without taking effect. Volumes are compared exactly: 0.5 and 0.5000001 count as different, and a
// NaN volume makes a config unequal even to itself.
bool AudioSetConfig::operator==(const AudioSetConfig& other) const {
  return m_audioInputDeviceId == other.m_audioInputDeviceId && m_audioOutputDeviceId == other.m_audioOutputDeviceId &&
         m_isBuiltInAudioProcessingEnabled == other.m_isBuiltInAudioProcessingEnabled &&
         m_audioInputVolume == other.m_audioInputVolume && m_audioOutputVolume == other.m_audioOutputVolume &&
         m_isDuckingEnabled == other.m_isDuckingEnabled;
}

QString AudioSetConfig::toString() const {
  ToStringHelper helper(QStringLiteral("AudioSetConfig"));
  helper.append(QStringLiteral("m_audioInputDeviceId"), m_audioInputDeviceId);
  helper.append(QStringLiteral("m_audioOutputDeviceId"), m_audioOutputDeviceId);
  helper.append(QStringLiteral("m_isBuiltInAudioProcessingEnabled"), m_isBuiltInAudioProcessingEnabled);
  helper.append(QStringLiteral("m_audioInputVolume"), m_audioInputVolume);
  helper.append(QStringLiteral("m_audioOutputVolume"), m_audioOutputVolume);
  helper.append(QStringLiteral("m_isDuckingEnabled"), m_isDuckingEnabled);
  return helper.toString();
}
