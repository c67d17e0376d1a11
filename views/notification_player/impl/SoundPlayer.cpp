/*
 * Turns a notification event into a played sound: the type's options are read from the profile, a
 * file is picked, and file, device and volume go to SoundEffectPlayer. Nothing is cached between
 * calls, so changed settings count from the next event on. Choosing and playing are static and
 * need no player object.
 */
#include "views/notification_player/impl/SoundPlayer.h"

#include <QDebug>
#include <QFileInfo>

#include "config/Profile.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "view_util/AudioDevicesConfig.h"
#include "views/notification_player/impl/NotificationsConfig.h"
#include "views/notification_player/impl/Resources.h"

namespace notification_player_impl {

// The profile is only pointed to, not owned, so it must outlive the player.
SoundPlayer::SoundPlayer(Profile* profile, QObject* parent) : QObject(parent), m_profile(profile) {}

void SoundPlayer::playEventSound(const EventType& eventType) const {
  const SoundOptionsConfig options = NotificationsConfig::getFrom(m_profile).soundOptionsConfig(eventType);
  play(m_profile, soundFilePathName(options), options.volumeInPercent());
}

QString SoundPlayer::soundFilePathName(const SoundOptionsConfig& options) {
  const QString custom = options.customSoundFilePathName().trimmed();
  // Blanks alone, a folder or a file deleted since then all fall through to the built-in sound, so
  // a stale path doesn't silence the event.
  if (options.isUseCustomSoundFileEnabled() && !custom.isEmpty() && QFileInfo(custom).isFile()) return custom;
  return Resources::global().soundResourceNameByEventType(options.eventType());
}

void SoundPlayer::play(const Profile* profile, const QString& soundFilePathName, int volumeInPercent) {
  const QString deviceName = AudioDevicesConfig::getFrom(profile).ringingDeviceName();
  qDebug() << "soundFilePathName:" << soundFilePathName;
  qDebug() << "audioDeviceName:" << deviceName;
  qDebug() << "volumeInPercent:" << volumeInPercent;
  SoundEffectPlayer::play(soundFilePathName, deviceName, volumeInPercent);
}

}  // namespace notification_player_impl

#include "views/notification_player/impl/moc_SoundPlayer.cpp"
