/*
 * Holds the notification settings of a profile and translates them to and from the flat key-value
 * store Opts. The section keeps one record per event type for sound and one per presence status
 * for each kind of event, plus three values for the pop-ups as a whole. Records build their own
 * keys from their type or status, so fromOpts has to create a record with its identity before it
 * lets the record load itself. Defaults live in the load functions: a section built from an empty
 * Opts is the default configuration.
 */
#include "views/notification_player/impl/NotificationsConfig.h"

#include <QDebug>

#include "config/Opts.h"

namespace notification_player_impl {

namespace {
// Full keys are group, name and setting, for example "SoundOptions/Nudge/m_volumeInPercent"; the
// slashes in these parts join them. The nudge switches use the group "NudgeEvent", which differs
// from the event type's name "Nudge". Changing any part makes values stored earlier unfindable,
// and they fall back to their defaults.
const QString kNewTextMessageGroup = QStringLiteral("NewTextMessage/");
const QString kNudgeGroup = QStringLiteral("NudgeEvent/");
const QString kSoundOptionsGroup = QStringLiteral("SoundOptions/");
const QString kPlaySoundKey = QStringLiteral("/m_isPlaySoundEnabled");
const QString kShowNotificationKey = QStringLiteral("/m_isShowNotificationEnabled");
const QString kShakeWindowKey = QStringLiteral("/m_isShakeWindowEnabled");
const QString kVolumeKey = QStringLiteral("/m_volumeInPercent");
const QString kUseCustomSoundFileKey = QStringLiteral("/m_isUseCustomSoundFileEnabled");
const QString kCustomSoundFileKey = QStringLiteral("/m_customSoundFilePathName");
const QString kCornerKey = QStringLiteral("m_notificationCorner");
const QString kEndlesslyKey = QStringLiteral("m_isShowNotificationsEndlessly");
const QString kDurationKey = QStringLiteral("m_notificationShowDurationInSeconds");
constexpr int kDefaultVolumeInPercent = 100;
}  // namespace

// --- EventType ---

QString EventType::name() const {
  // The name is part of the stored sound keys, so it is no mere display text. A value outside the
  // enumeration is logged and named by its number.
  switch (m_value) {
    case NewTextMessage:
      return QStringLiteral("NewTextMessage");
    case Nudge:
      return QStringLiteral("Nudge");
  }
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

const FlatSet<EventType>& EventType::all() {
  // fromOpts creates sound options just for the types listed here, so a new event type has to be
  // added to this set as well as to name().
  static const FlatSet<EventType> values{EventType(NewTextMessage), EventType(Nudge)};
  return values;
}

// --- NewTextMessageEventConfig ---

NewTextMessageEventConfig::NewTextMessageEventConfig(const PresenceStatus& presenceStatus, bool isPlaySoundEnabled,
                                                     bool isShowNotificationEnabled)
    : m_presenceStatus(presenceStatus),
      m_isPlaySoundEnabled(isPlaySoundEnabled),
      m_isShowNotificationEnabled(isShowNotificationEnabled) {}

void NewTextMessageEventConfig::saveTo(Opts* opts) const {
  const QString group = kNewTextMessageGroup + m_presenceStatus.name();
  opts->putBool(group + kPlaySoundKey, m_isPlaySoundEnabled);
  opts->putBool(group + kShowNotificationKey, m_isShowNotificationEnabled);
}

void NewTextMessageEventConfig::loadFrom(const Opts& opts) {
  // The status is not loaded but chooses the keys, so it must be set before this call. A missing
  // key reads as true, which turns sound and pop-up on for a status that was never configured.
  const QString group = kNewTextMessageGroup + m_presenceStatus.name();
  m_isPlaySoundEnabled = opts.getBool(group + kPlaySoundKey, true);
  m_isShowNotificationEnabled = opts.getBool(group + kShowNotificationKey, true);
}

bool NewTextMessageEventConfig::operator==(const NewTextMessageEventConfig& other) const {
  return m_presenceStatus == other.m_presenceStatus && m_isPlaySoundEnabled == other.m_isPlaySoundEnabled &&
         m_isShowNotificationEnabled == other.m_isShowNotificationEnabled;
}

// --- NudgeEventConfig ---

NudgeEventConfig::NudgeEventConfig(const PresenceStatus& presenceStatus, bool isPlaySoundEnabled,
                                   bool isShowNotificationEnabled, bool isShakeWindowEnabled)
    : m_presenceStatus(presenceStatus),
      m_isPlaySoundEnabled(isPlaySoundEnabled),
      m_isShowNotificationEnabled(isShowNotificationEnabled),
      m_isShakeWindowEnabled(isShakeWindowEnabled) {}

void NudgeEventConfig::saveTo(Opts* opts) const {
  const QString group = kNudgeGroup + m_presenceStatus.name();
  opts->putBool(group + kPlaySoundKey, m_isPlaySoundEnabled);
  opts->putBool(group + kShowNotificationKey, m_isShowNotificationEnabled);
  opts->putBool(group + kShakeWindowKey, m_isShakeWindowEnabled);
}

void NudgeEventConfig::loadFrom(const Opts& opts) {
  const QString group = kNudgeGroup + m_presenceStatus.name();
  m_isPlaySoundEnabled = opts.getBool(group + kPlaySoundKey, true);
  m_isShowNotificationEnabled = opts.getBool(group + kShowNotificationKey, true);
  // Window shaking is also on unless it was switched off and stored.
  m_isShakeWindowEnabled = opts.getBool(group + kShakeWindowKey, true);
}

bool NudgeEventConfig::operator==(const NudgeEventConfig& other) const {
  return m_presenceStatus == other.m_presenceStatus && m_isPlaySoundEnabled == other.m_isPlaySoundEnabled &&
         m_isShowNotificationEnabled == other.m_isShowNotificationEnabled &&
         m_isShakeWindowEnabled == other.m_isShakeWindowEnabled;
}

// --- SoundOptionsConfig ---

SoundOptionsConfig::SoundOptionsConfig(const EventType& eventType, int volumeInPercent,
                                       bool isUseCustomSoundFileEnabled, const QString& customSoundFilePathName)
    : m_eventType(eventType),
      m_volumeInPercent(volumeInPercent),
      m_isUseCustomSoundFileEnabled(isUseCustomSoundFileEnabled),
      m_customSoundFilePathName(customSoundFilePathName) {}

void SoundOptionsConfig::saveTo(Opts* opts) const {
  const QString group = kSoundOptionsGroup + m_eventType.name();
  opts->putInt32(group + kVolumeKey, m_volumeInPercent);
  opts->putBool(group + kUseCustomSoundFileKey, m_isUseCustomSoundFileEnabled);
  // The path is stored even while the custom file is switched off, so the choice survives until
  // the switch is turned on again.
  opts->putString(group + kCustomSoundFileKey, m_customSoundFilePathName);
}

void SoundOptionsConfig::loadFrom(const Opts& opts) {
  const QString group = kSoundOptionsGroup + m_eventType.name();
  m_volumeInPercent = opts.getInt32(group + kVolumeKey, kDefaultVolumeInPercent);
  m_isUseCustomSoundFileEnabled = opts.getBool(group + kUseCustomSoundFileKey, false);
  m_customSoundFilePathName = opts.getString(group + kCustomSoundFileKey, QString());
}

bool SoundOptionsConfig::operator==(const SoundOptionsConfig& other) const {
  return m_eventType == other.m_eventType && m_volumeInPercent == other.m_volumeInPercent &&
         m_isUseCustomSoundFileEnabled == other.m_isUseCustomSoundFileEnabled &&
         m_customSoundFilePathName == other.m_customSoundFilePathName;
}

// --- NotificationsConfig ---

const QString NotificationsConfig::ClassName = QStringLiteral("NotificationsConfig");

NotificationsConfig::NotificationsConfig() : ConfigSectionBase(QStringLiteral("notifications")) {
  // Reading from an empty store gives every setting its default, so the defaults need not be
  // repeated here.
  fromOpts(Opts());
}

Opts NotificationsConfig::toOpts() const {
  // The store starts empty and receives only what the records and fields hold; a key that fromOpts
  // did not recognise is not carried over.
  Opts opts;
  for (const SoundOptionsConfig& config : m_soundOptionsConfigs) config.saveTo(&opts);
  for (const NewTextMessageEventConfig& config : m_newTextMessageEventConfigs) config.saveTo(&opts);
  for (const NudgeEventConfig& config : m_nudgeEventConfigs) config.saveTo(&opts);
  opts.putInt32(kCornerKey, m_notificationCorner);
  opts.putBool(kEndlesslyKey, m_isShowNotificationsEndlessly);
  opts.putInt32(kDurationKey, m_notificationShowDurationInSeconds);
  return opts;
}

void NotificationsConfig::fromOpts(const Opts& opts) {
  // The maps are emptied first so that no record from an earlier load remains, then filled for
  // every known type and status, whether or not the store mentions it.
  m_soundOptionsConfigs.clear();
  for (const EventType& type : EventType::all()) {
    SoundOptionsConfig config(type, kDefaultVolumeInPercent, false, QString());
    config.loadFrom(opts);
    m_soundOptionsConfigs.insert(type, config);
  }
  m_newTextMessageEventConfigs.clear();
  m_nudgeEventConfigs.clear();
  for (const PresenceStatus& status : PresenceStatus::all()) {
    // The false values here are placeholders; loadFrom overwrites them on the next line, with true
    // where the key is missing.
    NewTextMessageEventConfig newTextMessage(status, false, false);
    newTextMessage.loadFrom(opts);
    m_newTextMessageEventConfigs.insert(status, newTextMessage);
    NudgeEventConfig nudge(status, false, false, false);
    nudge.loadFrom(opts);
    m_nudgeEventConfigs.insert(status, nudge);
  }
  m_notificationCorner = opts.getInt32(kCornerKey, DefaultNotificationCorner);
  m_isShowNotificationsEndlessly = opts.getBool(kEndlesslyKey, false);
  // The duration is kept as stored. Bounds are applied only when a pop-up is put: a 0 stays 0 here
  // and becomes 1000 ms in NotificationPlayerImpl::popupShowTimeMillis.
  m_notificationShowDurationInSeconds = opts.getInt32(kDurationKey, DefaultNotificationShowDurationInSeconds);
}

bool NotificationsConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast is unchecked, so the argument has to be a NotificationsConfig.
  return *this == static_cast<const NotificationsConfig&>(other);
}

// A new setting has to be added here as well as in toOpts and fromOpts, or two sections that
// differ only in it would count as equal.
bool NotificationsConfig::operator==(const NotificationsConfig& other) const {
  return m_soundOptionsConfigs == other.m_soundOptionsConfigs &&
         m_newTextMessageEventConfigs == other.m_newTextMessageEventConfigs &&
         m_nudgeEventConfigs == other.m_nudgeEventConfigs && m_notificationCorner == other.m_notificationCorner &&
         m_isShowNotificationsEndlessly == other.m_isShowNotificationsEndlessly &&
         m_notificationShowDurationInSeconds == other.m_notificationShowDurationInSeconds;
}

NewTextMessageEventConfig NotificationsConfig::newTextMessageEventConfig(const PresenceStatus& presenceStatus) const {
  const auto found = m_newTextMessageEventConfigs.constFind(presenceStatus);
  // A status without a record gets all switches off, unlike a missing key in the store, which
  // means on. The result is a copy; a changed one has to be handed back through the setter.
  if (found == m_newTextMessageEventConfigs.cend()) return NewTextMessageEventConfig(PresenceStatus::Undefined, false, false);
  return found.value();
}

NudgeEventConfig NotificationsConfig::nudgeEventConfig(const PresenceStatus& presenceStatus) const {
  const auto found = m_nudgeEventConfigs.constFind(presenceStatus);
  if (found == m_nudgeEventConfigs.cend()) return NudgeEventConfig(PresenceStatus::Undefined, false, false, false);
  return found.value();
}

SoundOptionsConfig NotificationsConfig::soundOptionsConfig(const EventType& eventType) const {
  const auto found = m_soundOptionsConfigs.constFind(eventType);
  // The fallback keeps the requested event type and means full volume without a custom file, the
  // same values as an empty store gives.
  if (found == m_soundOptionsConfigs.cend()) return SoundOptionsConfig(eventType, kDefaultVolumeInPercent, false, QString());
  return found.value();
}

void NotificationsConfig::setNewMessageEventConfig(const NewTextMessageEventConfig& config) {
  // The key is taken from the record itself, so key and record cannot disagree; the other two
  // setters follow the same rule.
  m_newTextMessageEventConfigs.insert(config.presenceStatus(), config);
}

void NotificationsConfig::setNudgeEventConfig(const NudgeEventConfig& config) {
  m_nudgeEventConfigs.insert(config.presenceStatus(), config);
}

void NotificationsConfig::setSoundOptionsConfig(const SoundOptionsConfig& config) {
  m_soundOptionsConfigs.insert(config.eventType(), config);
}

}  // namespace notification_player_impl
