#pragma once
// A short sound played once through the system's sound effect facility, apart from the voice
// streams. Lives in the thread that created it, which must run an event loop.
#include <QObject>

class QUrl;

class PlatformSoundEffect : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // qrc: URLs name resources, file: URLs local files; a changed URL is loaded anew.
  virtual void setSource(const QUrl& source) = 0;
  virtual void setLoopCount(int loopCount) = 0;
  // Linear, 0 to 1.
  virtual void setVolume(float volume) = 0;
  virtual bool isPlaying() const = 0;
  // Plays as soon as the sound is loaded.
  virtual void play() = 0;

 signals:
  void playingChanged();
  // The source could not be read or decoded; the effect will not play.
  void loadFailed(const QString& description);
};
