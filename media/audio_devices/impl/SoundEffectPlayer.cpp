/*
 * Plays one sound through a platform sound effect and then deletes itself. The static play()
 * creates the player and starts it; from there the effect's signals drive it, and either the end
 * of playback or a load failure schedules the deletion. Callers of play() therefore get no pointer
 * and have nothing to free.
 */
#include "media/audio_devices/SoundEffectPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include "core/prime/Resources.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformSoundEffect.h"

QUELDA_RESOURCES(audio_devices_impl);

const QString SoundEffectPlayer::kTestSound = QStringLiteral(":/audio_devices_impl/test.wav");

SoundEffectPlayer::SoundEffectPlayer(const QString& soundFile, const QString& deviceDescription, int volume,
                                     QObject* parent)
    : QObject(parent), m_soundFile(soundFile), m_deviceDescription(deviceDescription), m_volume(volume) {
  // Done before a source can be set, because kTestSound is a resource path.
  ensure_audio_devices_impl_resources();
}

void SoundEffectPlayer::play(const QString& soundFile, const QString& deviceDescription, int volume) {
  // A sound still playing when the application object goes would never delete itself: the
  // application takes along those played on its thread.
  QCoreApplication* application = QCoreApplication::instance();
  // A QObject's parent must live in the same thread, so a player created on another thread gets
  // none and relies on its own deletion alone.
  QObject* owner = application && application->thread() == QThread::currentThread() ? application : nullptr;
  auto* player = new SoundEffectPlayer(soundFile, deviceDescription, volume, owner);
  player->startPlayAndDeleteWhenFinished();
}

QUrl SoundEffectPlayer::sourceUrl(const QString& soundFile) {
  // Resource paths need the qrc scheme: ":/audio_devices_impl/test.wav" becomes
  // "qrc:/audio_devices_impl/test.wav".
  if (soundFile.startsWith(QLatin1String(":/"))) return QUrl(QStringLiteral("qrc") + soundFile);
  QUrl url = QUrl::fromLocalFile(soundFile);
  const qint64 modified = QFileInfo(soundFile).lastModified().toMSecsSinceEpoch();
  // Carries the modification time in the URL, so a file changed under the same path yields a
  // different URL than before.
  url.setPassword(QString::number(modified), QUrl::DecodedMode);
  return url;
}

void SoundEffectPlayer::startPlayAndDeleteWhenFinished() {
  // One player plays once; a second call is logged and leaves the running effect alone.
  if (m_soundEffect) {
    qCritical() << "Already palying";
    return;
  }
  m_soundEffect = PlatformAudio::backend()->createSoundEffect(m_deviceDescription, this);
  m_soundEffect->setSource(sourceUrl(m_soundFile));
  m_soundEffect->setLoopCount(1);
  // The volume is a percentage: 50 becomes 0.5.
  m_soundEffect->setVolume(float(m_volume / 100.0));
  // Connected before play() so that a change or failure reported during that call is not missed.
  connect(m_soundEffect, &PlatformSoundEffect::playingChanged, this, &SoundEffectPlayer::onPlayingChanged);
  connect(m_soundEffect, &PlatformSoundEffect::loadFailed, this, &SoundEffectPlayer::onLoadFailed);
  m_soundEffect->play();
}

void SoundEffectPlayer::onPlayingChanged() {
  // The signal covers both directions of change, so the start of playback has to be told from its
  // end.
  if (!m_soundEffect->isPlaying()) deleteLater();
}

void SoundEffectPlayer::onLoadFailed(const QString& description) {
  // The effect would never report the end of a sound it cannot play.
  qWarning() << "Can't play sound effect:" << m_soundFile << description;
  deleteLater();
}

#include "media/audio_devices/moc_SoundEffectPlayer.cpp"
