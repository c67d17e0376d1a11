#pragma once
// The decoding side of one player: what the file holds, and the audio and video threads that
// decode it. Commands go to the threads as queued calls; times and frames come back as signals.
#include <QObject>
#include <QPointer>

#include <memory>

#include "views/media_player/MediaPlayer.h"

struct AVFrame;
class MonitoredThread;

namespace media_player_impl {

// A decoded frame on its way from the video thread to the surface, freed with its last owner: a
// queued emission that nobody receives (the surface went away, or none was made) frees it too.
using SharedAVFrame = std::shared_ptr<AVFrame>;

class AudioHandler;
class VideoHandler;

class MediaInterface : public QObject {
  Q_OBJECT

 public:
  enum State { Playing = 0, Paused = 1 };

  explicit MediaInterface(QObject* parent) : QObject(parent) {}

  State state() const { return m_state; }
  virtual void setState(State state) = 0;

 public slots:
  virtual void init() = 0;
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void seek(int msecs) = 0;
  virtual void setVolume(int volume) = 0;

 signals:
  void ptsChanged(qint64 pts);

 protected:
  State m_state = Paused;
};

class MediaInfo {
 public:
  // Null when the file has neither a readable audio nor video stream (logged).
  static MediaPlayerMediaInfo mediaInfo(const QString& filePath);
};

class MediaContext : public MediaInterface {
  Q_OBJECT

 public:
  // Reads the file's media info at once.
  MediaContext(const QString& filePath, QObject* parent);
  ~MediaContext() override;

  const MediaPlayerMediaInfo& mediaInfo() const { return m_mediaInfo; }
  void setState(State state) override;

  // For tests: the handlers while their threads run.
  AudioHandler* audioHandler() const { return m_audioHandler; }
  VideoHandler* videoHandler() const { return m_videoHandler; }

 public slots:
  void init() override;
  void start() override { setState(Playing); }
  void pause() override { setState(Paused); }
  void seek(int msecs) override;
  void setVolume(int volume) override;

 signals:
  void stateChanged();
  void videoFrameChanged(media_player_impl::SharedAVFrame frame);
  // The sound plays to nobody on the system clock, since no audio output could be opened.
  void soundOffChanged(bool off);

 private:
  void stopThreads();

  const MediaPlayerMediaInfo m_mediaInfo;
  MonitoredThread* m_videoThread = nullptr;
  VideoHandler* m_videoHandler = nullptr;
  MonitoredThread* m_audioThread = nullptr;
  AudioHandler* m_audioHandler = nullptr;
};

}  // namespace media_player_impl
