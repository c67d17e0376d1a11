#pragma once
// The diagnostic echo switches of the client's session (voice, screen sharing, video), sent to the
// server as one blob.
#include <QByteArray>
#include <QString>

class UserSessionSettings {
 public:
  // The null value: every switch off.
  UserSessionSettings() = default;
  UserSessionSettings(bool isVoiceEchoEnabled, bool isScreenSharingEchoEnabled, bool isVideoEchoEnabled);

  bool isNull() const { return m_isNull; }
  bool isVoiceEchoEnabled() const { return m_isVoiceEchoEnabled; }
  bool isScreenSharingEchoEnabled() const { return m_isScreenSharingEchoEnabled; }
  bool isVideoEchoEnabled() const { return m_isVideoEchoEnabled; }

  // The three switches as a positional argument list; the null flag is not written.
  QByteArray toByteArray() const;
  // The null value after a critical log line when the bytes do not hold two or three Bools first;
  // an older two-value list leaves the video echo off.
  static UserSessionSettings fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const UserSessionSettings& other) const;
  bool operator!=(const UserSessionSettings& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  bool m_isVoiceEchoEnabled = false;
  bool m_isScreenSharingEchoEnabled = false;
  bool m_isVideoEchoEnabled = false;
};
