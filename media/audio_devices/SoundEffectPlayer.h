#pragma once
// Plays one short sound once on a chosen output device at a chosen volume and then deletes
// itself: fire and forget. Sounds are resources (":/...") or files of the user's choice; playback
// goes through the system's sound effects, apart from the voice devices. The thread that plays
// must run an event loop.
#include <QObject>
#include <QString>
#include <QUrl>

class PlatformSoundEffect;

class SoundEffectPlayer : public QObject {
  Q_OBJECT

 public:
  // A short chime built into the program, for test buttons.
  static const QString kTestSound;

  // No match of deviceDescription plays on the default output; volume in percent.
  SoundEffectPlayer(const QString& soundFile, const QString& deviceDescription, int volume,
                    QObject* parent = nullptr);

  // Creates a player and starts it; the caller keeps no handle. The application object owns it
  // when it is called on the application's thread, so that a sound still playing at the end goes.
  static void play(const QString& soundFile, const QString& deviceDescription, int volume);

  // Deletes the player when playback ends, or when the sound cannot be loaded.
  void startPlayAndDeleteWhenFinished();

  // ":/x" becomes qrc:/x; a file becomes a local-file URL whose password is the file's
  // modification time, so that a file replaced under the same name counts as a new sound.
  static QUrl sourceUrl(const QString& soundFile);

 private:
  void onPlayingChanged();
  void onLoadFailed(const QString& description);

  QString m_soundFile;
  QString m_deviceDescription;
  int m_volume;
  PlatformSoundEffect* m_soundEffect = nullptr;
};
