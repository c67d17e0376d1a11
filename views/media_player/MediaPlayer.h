#pragma once
// An embeddable player of one local audio or video file, the description of what a file holds,
// and the file suffixes the attachment views and the file viewer take as playable.
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "media/audio_devices/AudioFormat.h"

class PlatformAudioBackend;

// The video stream of a file; null means "no video".
class VideoFormat {
 public:
  VideoFormat() = default;
  VideoFormat(const QString& name, const QSize& frameSize, double frameRate)
      : m_isNull(false), m_name(name), m_frameSize(frameSize), m_frameRate(frameRate) {}

  bool isNull() const { return m_isNull; }
  // The short name of the demuxer that read the file.
  const QString& name() const { return m_name; }
  const QSize& frameSize() const { return m_frameSize; }
  double frameRate() const { return m_frameRate; }

 private:
  bool m_isNull = true;
  QString m_name;
  QSize m_frameSize{-1, -1};
  double m_frameRate = 0;
};

class MediaPlayerMediaInfo {
 public:
  MediaPlayerMediaInfo() = default;
  MediaPlayerMediaInfo(const QString& name, qint64 duration, const VideoFormat& videoFormat,
                       const AudioFormat& audioFormat)
      : m_isNull(false), m_name(name), m_duration(duration), m_videoFormat(videoFormat), m_audioFormat(audioFormat) {}

  bool isNull() const { return m_isNull; }
  // The file path as the media layer opened it.
  const QString& name() const { return m_name; }
  // Whole seconds, truncated.
  qint64 duration() const { return m_duration; }
  const VideoFormat& videoFormat() const { return m_videoFormat; }
  const AudioFormat& audioFormat() const { return m_audioFormat; }

 private:
  bool m_isNull = true;
  QString m_name;
  qint64 m_duration = 0;
  VideoFormat m_videoFormat;
  AudioFormat m_audioFormat;
};

class MediaPlayer;

// What the host gives a player: its controls and whether it starts by itself.
class MediaPlayerNeeds : public QObject {
  Q_OBJECT

 public:
  explicit MediaPlayerNeeds(QObject* parent) : QObject(parent) {}

  // A new controls widget; the player takes it as its child.
  virtual QWidget* createMediaPlayerControls(MediaPlayer* player) = 0;
  virtual bool autoplay() = 0;
};

class MediaPlayer : public QWidget {
  Q_OBJECT

 public:
  enum State { NoMedia = 0, Playing = 1, Paused = 2 };
  Q_ENUM(State)

  // Never fails: a file without playable media gives a player in state NoMedia.
  static MediaPlayer* createInstance(const QString& filePath, MediaPlayerNeeds* needs, QWidget* parent);

  // Lower case, without dot, in a fixed order (a few entries stand twice); hosts compare a file's
  // suffix against them without regard to case. Built once, then copied.
  static QStringList supportVideoContainers();
  static QStringList supportAudioContainers();
  // The video list followed by the audio list.
  static QStringList supportContainers();

  // Players made afterwards play on this back end's default output instead of the system's
  // sound (tests, machines without sound); null returns to the system's. Not owned.
  static void setAudioBackend(PlatformAudioBackend* backend);
  static PlatformAudioBackend* audioBackend();

  virtual MediaPlayerMediaInfo mediaInfo() const = 0;
  virtual State state() const = 0;
  // The last reported position, in milliseconds.
  virtual int playbackPosition() const = 0;
  virtual bool atPlaybackEnd() const = 0;

 public slots:
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void toggle() = 0;
  // The position follows once the media layer reports the first time at the new place.
  virtual void setPlaybackPosition(int playbackPosition) = 0;
  // 0 to 100.
  virtual void setVolume(int volume) = 0;

 signals:
  void stateChanged();
  void playbackPositionChanged();

 protected:
  explicit MediaPlayer(QWidget* parent) : QWidget(parent) {}
};
