#pragma once
// What the notification tests share: the virtual sound system with a ringing speaker, the pop-ups
// shown, and a profile whose notification settings start at their defaults.
#include <QApplication>
#include <QWidget>

#include <memory>

#include "config/Profile.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "platform/audio/WavFile.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/Config.h"
#include "views/notification_player/impl/NotificationsConfig.h"
#include "widgets/notification_area/NotificationManager.h"

namespace notification_test {

// The speaker chosen for notification sounds, beside the default one.
inline const QString kRingerId = QStringLiteral("ringer");
inline const QString kRingerName = QStringLiteral("Ringer");
inline const QString kSpeakerId = QStringLiteral("speaker");

inline std::shared_ptr<VirtualAudioBackend> installVirtualAudio() {
  auto backend = std::make_shared<VirtualAudioBackend>();
  backend->addDevice(PlatformAudioDirection::Output, kSpeakerId, QStringLiteral("Speakers"));
  backend->addDevice(PlatformAudioDirection::Output, kRingerId, kRingerName);
  PlatformAudio::setBackend(backend);
  return backend;
}

// Plays the sounds still playing to their ends (the virtual clock moves only when told), so that
// their players have deleted themselves once the turns after it have run; one left playing would
// outlive the test and its back end.
inline void playSoundsToTheirEnds(VirtualAudioBackend& audio) { audio.advance(60'000); }

// The profile's notification settings at their defaults and the ringer as notification speaker.
inline void resetNotificationSettings(Profile* profile) {
  Config::global()->registerProfileConfigSection(notification_player_impl::NotificationsConfig());
  notification_player_impl::NotificationsConfig().saveTo(profile);
  AudioDevicesConfig audio = AudioDevicesConfig::getFrom(profile);
  audio.setRingingDeviceName(kRingerName);
  audio.saveTo(profile);
}

// The visible pop-ups of a class, in all corners.
template <typename Popup>
int shownPopups() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (dynamic_cast<Popup*>(widget) && widget->isVisible()) ++count;
  }
  return count;
}

template <typename Popup>
Popup* firstShownPopup() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* popup = dynamic_cast<Popup*>(widget); popup && widget->isVisible()) return popup;
  }
  return nullptr;
}

// The largest sample of a 16-bit mono recording or sound.
inline int peakOf(const QByteArray& data) {
  int peak = 0;
  const auto* samples = reinterpret_cast<const qint16*>(data.constData());
  for (qsizetype i = 0; i < data.size() / 2; ++i) peak = qMax(peak, qAbs(int(samples[i])));
  return peak;
}

inline int peakOfSound(const QString& path) {
  WavSound sound;
  QString error;
  if (!WavFile::read(path, &sound, &error)) return -1;
  return peakOf(sound.data);
}

}  // namespace notification_test
