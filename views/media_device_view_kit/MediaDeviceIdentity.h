#pragma once
// One chosen camera, microphone or speaker: the device layer's id and the name shown to the user.
#include <QString>

class MediaDeviceIdentity {
 public:
  // The null identity.
  MediaDeviceIdentity() = default;
  // Never null, also with empty strings.
  MediaDeviceIdentity(const QString& deviceId, const QString& displayName);

  bool isNull() const { return m_isNull; }
  const QString& deviceId() const { return m_deviceId; }
  const QString& displayName() const { return m_displayName; }

  // All three fields, strings exactly.
  bool operator==(const MediaDeviceIdentity& other) const;
  bool operator!=(const MediaDeviceIdentity& other) const { return !(*this == other); }

  QString toString() const;

 private:
  bool m_isNull = true;
  QString m_deviceId;
  QString m_displayName;
};
