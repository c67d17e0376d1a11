// The notifications settings section on its own: defaults, the stored keys and their round trip,
// entries that are missing, and equality.
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "config/Opts.h"
#include "config/ConfigSection.h"
#include "views/notification_player/impl/NotificationsConfig.h"

namespace notifications_config_test {

using notification_player_impl::EventType;
using notification_player_impl::NewTextMessageEventConfig;
using notification_player_impl::NotificationsConfig;
using notification_player_impl::NudgeEventConfig;
using notification_player_impl::SoundOptionsConfig;

// Every value path of the tree, "a/b/c".
void collectKeys(const Opts& opts, const QString& prefix, QStringList* keys) {
  // Values of this node come first, then each child with its key added to the prefix. The flag
  // stored in child "Away" of child "NewTextMessage" ends up as
  // "NewTextMessage/Away/m_isPlaySoundEnabled".
  for (int i = 0; i < opts.values().size(); ++i) keys->append(prefix + opts.values().entryAt(i).m_key);
  for (int i = 0; i < opts.children().size(); ++i) {
    const auto entry = opts.children().entryAt(i);
    collectKeys(*entry.m_value, prefix + entry.m_key + QLatin1Char('/'), keys);
  }
}

// Sorting makes the result independent of the order in which the tree holds its entries.
QStringList keysOf(const Opts& opts) {
  QStringList keys;
  collectKeys(opts, QString(), &keys);
  keys.sort();
  return keys;
}

TEST(NotificationsConfigTest, DefaultsHoldEveryStatusAndEventTypeSwitchedOn) {
  const NotificationsConfig config;
  EXPECT_EQ(config.subKey(), QStringLiteral("notifications"));
  EXPECT_EQ(config.className(), QStringLiteral("NotificationsConfig"));
  for (const PresenceStatus& status : PresenceStatus::all()) {
    EXPECT_EQ(config.newTextMessageEventConfig(status), NewTextMessageEventConfig(status, true, true)) << status.name().toStdString();
    EXPECT_EQ(config.nudgeEventConfig(status), NudgeEventConfig(status, true, true, true)) << status.name().toStdString();
  }
  for (const EventType& type : EventType::all())
    EXPECT_EQ(config.soundOptionsConfig(type), SoundOptionsConfig(type, 100, false, QString()));
  EXPECT_EQ(config.notificationCorner(), 1);
  EXPECT_FALSE(config.isShowNotificationsEndlessly());
  EXPECT_EQ(config.notificationShowDurationInSeconds(), 15);

  // The corner is moved off its default first. Reading empty Opts has to bring it back to 1, which
  // shows that a missing key means the default and not the value held before.
  NotificationsConfig fromEmpty;
  fromEmpty.setNotificationCorner(3);
  fromEmpty.fromOpts(Opts());
  EXPECT_EQ(fromEmpty, config);
}

TEST(NotificationsConfigTest, WritesTheFortyFourKeysAndReadsThemBack) {
  NotificationsConfig config;
  config.setNewMessageEventConfig(NewTextMessageEventConfig(PresenceStatus::Away, false, true));
  config.setNudgeEventConfig(NudgeEventConfig(PresenceStatus::BusyMeeting, true, false, false));
  config.setSoundOptionsConfig(SoundOptionsConfig(EventType::Nudge, 35, false, QStringLiteral("/tmp/knock.wav")));
  config.setNotificationCorner(2);
  config.setShowNotificationsEndlessly(true);
  config.setNotificationShowDurationInSeconds(42);

  const Opts opts = config.toOpts();
  const QStringList keys = keysOf(opts);
  // Seven statuses with 2 message flags and 3 nudge flags give 35 keys, two event types with 3
  // sound options give 6, and 3 general settings complete the 44. A new status adds 5 keys, a new
  // event type with sound options adds 3.
  EXPECT_EQ(keys.size(), 44);
  // The names are spelled out because stored settings depend on them. A key renamed in both
  // writing and reading would still pass the round trip below, but existing profiles would lose
  // the value.
  for (const char* key : {"NewTextMessage/Away/m_isPlaySoundEnabled", "NewTextMessage/Undefined/m_isShowNotificationEnabled",
                          "NudgeEvent/BusyMeeting/m_isShakeWindowEnabled", "NudgeEvent/Offline/m_isPlaySoundEnabled",
                          "SoundOptions/Nudge/m_customSoundFilePathName", "SoundOptions/NewTextMessage/m_volumeInPercent",
                          "SoundOptions/Nudge/m_isUseCustomSoundFileEnabled", "m_notificationCorner",
                          "m_isShowNotificationsEndlessly", "m_notificationShowDurationInSeconds"})
    EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
  // The fallback passed here is true, so false can only come from the stored value.
  EXPECT_FALSE(opts.getBool(QStringLiteral("NewTextMessage/Away/m_isPlaySoundEnabled"), true));

  NotificationsConfig loaded;
  loaded.fromOpts(opts);
  EXPECT_EQ(loaded, config);
  // The own file survives while it is switched off.
  EXPECT_EQ(loaded.soundOptionsConfig(EventType::Nudge).customSoundFilePathName(), QStringLiteral("/tmp/knock.wav"));
  EXPECT_EQ(loaded.soundOptionsConfig(EventType::Nudge).volumeInPercent(), 35);
}

TEST(NotificationsConfigTest, OneStoredFlagChangesOnlyItsEntry) {
  Opts opts;
  // The slashes address nested nodes, so this one call creates the path down to a single flag. The
  // pop-up flag beside it stays missing and must read as true.
  opts.putBool(QStringLiteral("NewTextMessage/Sleeping/m_isPlaySoundEnabled"), false);
  // Keys of no known status or event type are ignored.
  opts.putBool(QStringLiteral("NewTextMessage/Dancing/m_isPlaySoundEnabled"), false);
  NotificationsConfig config;
  config.fromOpts(opts);
  NotificationsConfig expected;
  expected.setNewMessageEventConfig(NewTextMessageEventConfig(PresenceStatus::Sleeping, false, true));
  EXPECT_EQ(config, expected);
  EXPECT_EQ(config.nudgeEventConfig(PresenceStatus::Sleeping), NudgeEventConfig(PresenceStatus::Sleeping, true, true, true));
}

TEST(NotificationsConfigTest, MissingEntriesAndUnknownValues) {
  const NotificationsConfig config;
  // 4 is no status.
  const PresenceStatus noStatus(static_cast<PresenceStatus::Value>(4));
  // A status without an entry gets an object labelled Undefined with everything off. This is not
  // the stored entry for Undefined, which is on by default, so an unknown status raises nothing.
  EXPECT_EQ(config.newTextMessageEventConfig(noStatus), NewTextMessageEventConfig(PresenceStatus::Undefined, false, false));
  EXPECT_EQ(config.nudgeEventConfig(noStatus), NudgeEventConfig(PresenceStatus::Undefined, false, false, false));
  const EventType noType(static_cast<EventType::Value>(7));
  // For an unknown event type the sound options fall back to full volume, unlike the flags above,
  // which fall back to off.
  EXPECT_EQ(config.soundOptionsConfig(noType).volumeInPercent(), 100);
  // A value outside the enumeration is named by its number.
  EXPECT_EQ(noType.name(), QStringLiteral("7"));
  EXPECT_EQ(EventType(EventType::NewTextMessage).name(), QStringLiteral("NewTextMessage"));
  EXPECT_EQ(EventType(EventType::Nudge).name(), QStringLiteral("Nudge"));
  EXPECT_EQ(EventType::all().size(), 2);
}

TEST(NotificationsConfigTest, SectionsDifferingInOneShakeFlagAreUnequal) {
  const NotificationsConfig plain;
  NotificationsConfig still;
  still.setNudgeEventConfig(NudgeEventConfig(PresenceStatus::Available, true, true, false));
  EXPECT_NE(plain, still);
  // The comparison is also called directly, since it is what a section compares when it is held as
  // a plain ConfigSection, like the copy below.
  EXPECT_FALSE(plain.onSubclassEquals(still));
  // clone() returns a raw pointer that the caller owns. The copy has to carry the changed flag
  // too, or it would equal the defaults instead.
  std::unique_ptr<ConfigSection> copy(still.clone());
  EXPECT_TRUE(copy->onSubclassEquals(still));
  // Replacing an entry keeps one per status.
  still.setNudgeEventConfig(NudgeEventConfig(PresenceStatus::Available, true, true, true));
  // Had the setter appended a second entry for Available, the two sections would differ here even
  // though their flags agree.
  EXPECT_EQ(plain, still);
}

}  // namespace notifications_config_test
