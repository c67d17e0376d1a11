#pragma once
// The audio side of a player, on its own thread: decodes the file's audio stream, converts it to
// one PCM output format and lets a sink pull it; the pulls give the audio clock.
#include <QAudio>
#include <QAudioFormat>
#include <QIODevice>
#include <QMutex>
#include <QPointer>

#include <memory>

#include "media/audio_devices/AudioFormat.h"
#include "views/media_player/impl/ffmpeg/MediaContext.h"

struct AVFrame;
class PlatformAudioBackend;
class PlatformAudioStream;
class QAudioSink;

namespace ffmpeg_toolkit {
class AVDecoder;
class AVResampler;
}  // namespace ffmpeg_toolkit

namespace media_player_impl {

class AudioFormatUtil {
 public:
  static QAudioFormat toQAudioFormat(const AudioFormat& format);
};

// The sink that pulls the player's sound: Qt's audio output, or a stream of a platform audio
// back end (MediaPlayer::setAudioBackend) whose clock the back end drives, or, where no output
// device can be opened, a sink that plays to nobody on the system clock.
class AudioOutput : public QObject {
  Q_OBJECT

 public:
  // On the default output device; null when the system has none.
  static AudioOutput* create(const AudioFormat& format, QObject* parent);
  static AudioOutput* createClockPaced(const AudioFormat& format, QObject* parent);

  virtual void start(QIODevice* device) = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  virtual QAudio::State state() const = 0;
  virtual qsizetype bufferSize() const = 0;
  virtual void setBufferSize(qsizetype bytes) = 0;
  virtual qsizetype bytesFree() const = 0;
  virtual void setVolume(qreal volume) = 0;
  virtual qreal volume() const = 0;
  // Calls the receiver's slot once the sound the output holds now, and extraBytes more about to be
  // handed over, has played. One reading of what is held: sound played meanwhile on the device's
  // thread would otherwise be counted twice, and the call would wait for sound that never comes.
  virtual void callAfterHeldSound(qint64 extraBytes, QObject* receiver, const char* slot) = 0;

 protected:
  explicit AudioOutput(QObject* parent) : QObject(parent) {}
};

class AudioDecoder : public QObject {
  Q_OBJECT

 public:
  AudioDecoder(MediaContext* context, QObject* parent);
  ~AudioDecoder() override;

  static AudioFormat defaultAudioFormat();
  void setAudioFormat(const AudioFormat& format);
  // The next output frame, still held by the decoder; null at the end.
  AVFrame* nextFrame();
  // The caller owns it.
  AVFrame* takeNextFrame();
  void seek(qint64 msecs);
  qint64 framePts(const AVFrame* frame) const;
  AudioFormat audioFormat() const;
  static int audioFrameSizeInBytes(const AVFrame* frame);

 private:
  bool canConvert() const { return m_passThrough || m_resampler; }
  AVFrame* convert(const AVFrame* decoded) const;

  MediaContext* m_context;
  bool m_passThrough = false;
  AudioFormat m_outputFormat;
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> m_decoder;
  std::unique_ptr<ffmpeg_toolkit::AVResampler> m_resampler;
  AVFrame* m_pending = nullptr;
};

class AudioHandler;

class AudioBuffer : public QIODevice {
  Q_OBJECT

 public:
  AudioBuffer(AudioHandler* handler, QObject* parent);

  AudioFormat audioFormat() const;

  bool open(OpenMode mode) override;
  void close() override;
  // pos is a time in milliseconds.
  bool seek(qint64 pos) override;
  qint64 bytesAvailable() const override;
  bool isSequential() const override { return true; }

 signals:
  void ptsChanged(int pts);

 public slots:
  void finalizePts();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  qint64 bufferedMsecs(qint64 extraBytes) const;

  AudioHandler* m_handler;
  QPointer<AudioDecoder> m_decoder;
  bool m_endScheduled = false;
};

class AudioHandler : public MediaInterface {
  Q_OBJECT

 public:
  AudioHandler(MediaContext* context, QObject* parent);
  ~AudioHandler() override;

  MediaContext* context() const { return m_context; }
  void setState(State state) override;
  // For tests: the sink in use.
  AudioOutput* output() const { return m_output; }
  int volume() const { return m_volume; }

 signals:
  // The sound is off because no output device could be opened, or on again.
  void soundOffChanged(bool off);

 public slots:
  void init() override { setup(); }
  void start() override { setState(Playing); }
  void pause() override { setState(Paused); }
  void seek(int msecs) override;
  void setVolume(int volume) override;

 private:
  void teardown();
  void setup();
  void configureOutput();
  // Plays on the system clock when the device refuses to open.
  void startOutput();
  void setSoundOff(bool off);

  MediaContext* m_context;
  AudioOutput* m_output = nullptr;
  bool m_outputIsClockPaced = false;
  bool m_soundOff = false;
  AudioBuffer* m_buffer = nullptr;
  int m_volume = 100;
};

}  // namespace media_player_impl
