#pragma once
// When the user counts as idle, and whether periodic camera shots of the user serve as the user's
// picture, how often and how large. Per-profile section "my-presence-status".
#include "config/ConfigSectionBase.h"

class MyPresenceStatusConfig : public ConfigSectionBase<MyPresenceStatusConfig> {
 public:
  static const QString ClassName;

  static constexpr int MinTakeNewCameraShotIntervalInSeconds = 1;
  static constexpr int MaxTakeNewCameraShotIntervalInSeconds = 60;
  static constexpr int MinCameraShotResolution = 8;
  static constexpr int MaxCameraShotResolution = 256;

  MyPresenceStatusConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const MyPresenceStatusConfig& other) const;
  bool operator!=(const MyPresenceStatusConfig& other) const { return !(*this == other); }

  bool isUserIdleDetectorEnabled() const { return m_isUserIdleDetectorEnabled; }
  void setUserIdleDetectorEnabled(bool value) { m_isUserIdleDetectorEnabled = value; }
  int userIdleDetectorTimeoutInMinutes() const { return m_userIdleDetectorTimeoutInMinutes; }
  void setUserIdleDetectorTimeoutInMinutes(int value) { m_userIdleDetectorTimeoutInMinutes = value; }
  bool isUserIdleWhenScreensaverIsActiveEnabled() const { return m_isUserIdleWhenScreensaverIsActiveEnabled; }
  void setUserIdleWhenScreensaverIsActiveEnabled(bool value) { m_isUserIdleWhenScreensaverIsActiveEnabled = value; }
  bool isUserIdleWhenSystemIsLockedEnabled() const { return m_isUserIdleWhenSystemIsLockedEnabled; }
  void setUserIdleWhenSystemIsLockedEnabled(bool value) { m_isUserIdleWhenSystemIsLockedEnabled = value; }
  // The stored interval within 1 to 60 seconds; the field itself is kept as stored.
  int takeNewCameraShotInterval() const;
  void setTakeNewCameraShotInterval(int value) { m_takeNewCameraShotInterval = value; }
  // The stored side within 8 to 256 pixels; the field itself is kept as stored.
  int cameraShotResolution() const;
  void setCameraShotResolution(int value) { m_cameraShotResolution = value; }
  bool isUsePeriodicCameraShotsForMyUserPicture() const { return m_isUsePeriodicCameraShotsForMyUserPicture; }
  void setUsePeriodicCameraShotsForMyUserPicture(bool value) { m_isUsePeriodicCameraShotsForMyUserPicture = value; }

 private:
  bool m_isUserIdleDetectorEnabled = true;
  int m_userIdleDetectorTimeoutInMinutes = 15;
  bool m_isUserIdleWhenScreensaverIsActiveEnabled = true;
  bool m_isUserIdleWhenSystemIsLockedEnabled = true;
  int m_takeNewCameraShotInterval = 5;
  int m_cameraShotResolution = 32;
  bool m_isUsePeriodicCameraShotsForMyUserPicture = false;
};
