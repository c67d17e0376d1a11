#pragma once
// The notification settings of a profile (section "notifications"): per presence status of my
// user, whether a new text message and a nudge play a sound and show a pop-up and whether a nudge
// shakes the window; per kind of event, the sound's volume and an optional own sound file; where
// pop-ups stack and how long they stay. Readers take the section from the profile at every use, so
// a saved change counts from the next event.
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "config/ConfigSectionBase.h"
#include "core/prime/FlatSet.h"
#include "model_types/PresenceStatus.h"

class Opts;

namespace notification_player_impl {

// The kinds of event that have a sound.
class EventType {
 public:
  enum Value : quint8 {
    NewTextMessage = 0,
    Nudge = 1,
  };

  EventType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The word in the settings keys.
  QString name() const;

  static const FlatSet<EventType>& all();

  bool operator==(const EventType& other) const { return m_value == other.m_value; }
  bool operator!=(const EventType& other) const { return m_value != other.m_value; }
  bool operator<(const EventType& other) const { return m_value < other.m_value; }

 private:
  Value m_value;
};

class NewTextMessageEventConfig {
 public:
  NewTextMessageEventConfig(const PresenceStatus& presenceStatus, bool isPlaySoundEnabled,
                            bool isShowNotificationEnabled);

  const PresenceStatus& presenceStatus() const { return m_presenceStatus; }
  bool isPlaySoundEnabled() const { return m_isPlaySoundEnabled; }
  bool isShowNotificationEnabled() const { return m_isShowNotificationEnabled; }

  // The flags under the entry's status; the status itself is the key and is not written.
  void saveTo(Opts* opts) const;
  // Missing keys give true; the status stays as constructed.
  void loadFrom(const Opts& opts);

  bool operator==(const NewTextMessageEventConfig& other) const;
  bool operator!=(const NewTextMessageEventConfig& other) const { return !(*this == other); }

 private:
  PresenceStatus m_presenceStatus;
  bool m_isPlaySoundEnabled;
  bool m_isShowNotificationEnabled;
};

class NudgeEventConfig {
 public:
  NudgeEventConfig(const PresenceStatus& presenceStatus, bool isPlaySoundEnabled, bool isShowNotificationEnabled,
                   bool isShakeWindowEnabled);

  const PresenceStatus& presenceStatus() const { return m_presenceStatus; }
  bool isPlaySoundEnabled() const { return m_isPlaySoundEnabled; }
  bool isShowNotificationEnabled() const { return m_isShowNotificationEnabled; }
  bool isShakeWindowEnabled() const { return m_isShakeWindowEnabled; }

  void saveTo(Opts* opts) const;
  void loadFrom(const Opts& opts);

  bool operator==(const NudgeEventConfig& other) const;
  bool operator!=(const NudgeEventConfig& other) const { return !(*this == other); }

 private:
  PresenceStatus m_presenceStatus;
  bool m_isPlaySoundEnabled;
  bool m_isShowNotificationEnabled;
  bool m_isShakeWindowEnabled;
};

class SoundOptionsConfig {
 public:
  SoundOptionsConfig(const EventType& eventType, int volumeInPercent, bool isUseCustomSoundFileEnabled,
                     const QString& customSoundFilePathName);

  const EventType& eventType() const { return m_eventType; }
  // 100 is full volume; passed on to the output as it is.
  int volumeInPercent() const { return m_volumeInPercent; }
  bool isUseCustomSoundFileEnabled() const { return m_isUseCustomSoundFileEnabled; }
  // Kept while the custom file is switched off.
  const QString& customSoundFilePathName() const { return m_customSoundFilePathName; }

  void saveTo(Opts* opts) const;
  void loadFrom(const Opts& opts);

  bool operator==(const SoundOptionsConfig& other) const;
  bool operator!=(const SoundOptionsConfig& other) const { return !(*this == other); }

 private:
  EventType m_eventType;
  int m_volumeInPercent;
  bool m_isUseCustomSoundFileEnabled;
  QString m_customSoundFilePathName;
};

class NotificationsConfig : public ConfigSectionBase<NotificationsConfig> {
 public:
  static const QString ClassName;

  static constexpr int DefaultNotificationCorner = 1;
  static constexpr int DefaultNotificationShowDurationInSeconds = 15;

  NotificationsConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const NotificationsConfig& other) const;
  bool operator!=(const NotificationsConfig& other) const { return !(*this == other); }

  // A status without an entry gives Undefined with every flag off.
  NewTextMessageEventConfig newTextMessageEventConfig(const PresenceStatus& presenceStatus) const;
  NudgeEventConfig nudgeEventConfig(const PresenceStatus& presenceStatus) const;
  // A type without an entry gives its defaults.
  SoundOptionsConfig soundOptionsConfig(const EventType& eventType) const;
  // Insert or replace under the entry's own key.
  void setNewMessageEventConfig(const NewTextMessageEventConfig& config);
  void setNudgeEventConfig(const NudgeEventConfig& config);
  void setSoundOptionsConfig(const SoundOptionsConfig& config);

  // A Qt::Corner; any other number lets the notification area choose.
  int notificationCorner() const { return m_notificationCorner; }
  void setNotificationCorner(int corner) { m_notificationCorner = corner; }
  bool isShowNotificationsEndlessly() const { return m_isShowNotificationsEndlessly; }
  void setShowNotificationsEndlessly(bool value) { m_isShowNotificationsEndlessly = value; }
  int notificationShowDurationInSeconds() const { return m_notificationShowDurationInSeconds; }
  void setNotificationShowDurationInSeconds(int seconds) { m_notificationShowDurationInSeconds = seconds; }

 private:
  QMap<EventType, SoundOptionsConfig> m_soundOptionsConfigs;
  QMap<PresenceStatus, NewTextMessageEventConfig> m_newTextMessageEventConfigs;
  QMap<PresenceStatus, NudgeEventConfig> m_nudgeEventConfigs;
  int m_notificationCorner = DefaultNotificationCorner;
  bool m_isShowNotificationsEndlessly = false;
  int m_notificationShowDurationInSeconds = DefaultNotificationShowDurationInSeconds;
};

}  // namespace notification_player_impl
