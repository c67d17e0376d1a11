#include "view_util/MyPresenceStatusConfig.h"

#include <QtGlobal>

namespace {
const QString kIdleDetectorEnabledKey = QStringLiteral("m_isUserIdleDetectorEnabled");
const QString kIdleTimeoutKey = QStringLiteral("m_userIdleDetectorTimeoutInMinutes");
const QString kIdleOnScreensaverKey = QStringLiteral("m_isUserIdleWhenScreensaverIsActiveEnabled");
const QString kIdleOnLockKey = QStringLiteral("m_isUserIdleWhenSystemIsLockedEnabled");
const QString kCameraShotIntervalKey = QStringLiteral("m_takeNewCameraShotInterval");
const QString kCameraShotResolutionKey = QStringLiteral("m_cameraShotResolution");
const QString kPeriodicCameraShotsKey = QStringLiteral("m_isUsePeriodicCameraShotsForMyUserPicture");
}  // namespace

const QString MyPresenceStatusConfig::ClassName = QStringLiteral("MyPresenceStatusConfig");

MyPresenceStatusConfig::MyPresenceStatusConfig() : ConfigSectionBase(QStringLiteral("my-presence-status")) {
  fromOpts(Opts());
}

Opts MyPresenceStatusConfig::toOpts() const {
  Opts opts;
  opts.putBool(kIdleDetectorEnabledKey, m_isUserIdleDetectorEnabled);
  opts.putInt32(kIdleTimeoutKey, m_userIdleDetectorTimeoutInMinutes);
  opts.putBool(kIdleOnScreensaverKey, m_isUserIdleWhenScreensaverIsActiveEnabled);
  opts.putBool(kIdleOnLockKey, m_isUserIdleWhenSystemIsLockedEnabled);
  opts.putInt32(kCameraShotIntervalKey, m_takeNewCameraShotInterval);
  opts.putInt32(kCameraShotResolutionKey, m_cameraShotResolution);
  opts.putBool(kPeriodicCameraShotsKey, m_isUsePeriodicCameraShotsForMyUserPicture);
  return opts;
}

void MyPresenceStatusConfig::fromOpts(const Opts& opts) {
  m_isUserIdleDetectorEnabled = opts.getBool(kIdleDetectorEnabledKey, true);
  m_userIdleDetectorTimeoutInMinutes = opts.getInt32(kIdleTimeoutKey, 15);
  m_isUserIdleWhenScreensaverIsActiveEnabled = opts.getBool(kIdleOnScreensaverKey, true);
  m_isUserIdleWhenSystemIsLockedEnabled = opts.getBool(kIdleOnLockKey, true);
  m_takeNewCameraShotInterval = opts.getInt32(kCameraShotIntervalKey, 5);
  m_cameraShotResolution = opts.getInt32(kCameraShotResolutionKey, 32);
  m_isUsePeriodicCameraShotsForMyUserPicture = opts.getBool(kPeriodicCameraShotsKey, false);
}

bool MyPresenceStatusConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const MyPresenceStatusConfig&>(other);
}

bool MyPresenceStatusConfig::operator==(const MyPresenceStatusConfig& other) const {
  return m_isUserIdleDetectorEnabled == other.m_isUserIdleDetectorEnabled &&
         m_userIdleDetectorTimeoutInMinutes == other.m_userIdleDetectorTimeoutInMinutes &&
         m_isUserIdleWhenScreensaverIsActiveEnabled == other.m_isUserIdleWhenScreensaverIsActiveEnabled &&
         m_isUserIdleWhenSystemIsLockedEnabled == other.m_isUserIdleWhenSystemIsLockedEnabled &&
         m_takeNewCameraShotInterval == other.m_takeNewCameraShotInterval &&
         m_cameraShotResolution == other.m_cameraShotResolution &&
         m_isUsePeriodicCameraShotsForMyUserPicture == other.m_isUsePeriodicCameraShotsForMyUserPicture;
}

int MyPresenceStatusConfig::takeNewCameraShotInterval() const {
  return qBound(MinTakeNewCameraShotIntervalInSeconds, m_takeNewCameraShotInterval,
                MaxTakeNewCameraShotIntervalInSeconds);
}

int MyPresenceStatusConfig::cameraShotResolution() const {
  return qBound(MinCameraShotResolution, m_cameraShotResolution, MaxCameraShotResolution);
}
