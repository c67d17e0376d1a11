#pragma once
// Pieces of the Qt Multimedia back end: format mapping, the stream and its audio thread, the
// device notifier and the sound effect.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QRecursiveMutex>
#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformAudioStream.h"
#include "platform/audio/PlatformSoundEffect.h"

class QAudioSink;
class QAudioSource;
class QMediaDevices;
class QSoundEffect;
class QTimer;

namespace platform_audio_impl {

// How often device lists are compared where Qt may not signal a change.
constexpr int kDevicePollMillis = 1000;

QAudioFormat toQtFormat(const PlatformAudioFormat& format);
// Invalid for sample formats other than 16-bit integer and 32-bit float.
PlatformAudioFormat fromQtFormat(const QAudioFormat& format);
QList<QAudioDevice> qtDevices(PlatformAudioDirection direction);
QAudioDevice findQtDevice(PlatformAudioDirection direction, const QString& id);

// Renders the audio that is written to the sink: whatever the render callback gives, and silence
// when it gives nothing, so that the stream keeps going while the call has nothing to play.
class RenderFeed {
 public:
  RenderFeed(PlatformAudioStream::RenderCallback callback, int bytesPerFrame);
  int bytesPerFrame() const { return m_bytesPerFrame; }
  // Renders into `data` at most `maxBytes`, cut at whole frames; returns how many bytes it holds.
  qint64 render(char* data, qint64 maxBytes);

 private:
  PlatformAudioStream::RenderCallback m_callback;
  int m_bytesPerFrame;
};

// Takes what the source pushes and hands it to the capture callback.
class CapturePushDevice : public QIODevice {
 public:
  explicit CapturePushDevice(PlatformAudioStream::CaptureCallback callback) : m_callback(std::move(callback)) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  PlatformAudioStream::CaptureCallback m_callback;
};

// Lives on the stream's audio thread and owns the Qt audio objects there. While running it
// checks once a second (and on every device signal) that its device is still listed.
class LinuxQtStreamWorker : public QObject {
  Q_OBJECT

 public:
  LinuxQtStreamWorker(PlatformAudioDirection direction, const QAudioDevice& device);
  ~LinuxQtStreamWorker() override;

  // All of these run on the audio thread.
  bool open(const PlatformAudioFormat& format, int periodFrames, PlatformAudioStream::CaptureCallback capture,
            PlatformAudioStream::RenderCallback render, PlatformAudioStream::ErrorCallback error,
            QString* description);
  bool start(QString* description);
  void stop();
  bool isRunning() const { return m_running; }

 private:
  void onStateChanged();
  void onDevicesChanged();
  void feedSink();
  void fail(const QString& description);
  void closeAudio();

  PlatformAudioDirection m_direction;
  QAudioDevice m_device;
  PlatformAudioStream::ErrorCallback m_errorCallback;
  std::unique_ptr<QIODevice> m_io;  // the capture side's
  std::unique_ptr<RenderFeed> m_feed;
  std::unique_ptr<QAudioSink> m_sink;
  QIODevice* m_sinkInput = nullptr;  // owned by the sink while it runs
  QTimer* m_feedTimer = nullptr;
  QByteArray m_feedBuffer;
  std::unique_ptr<QAudioSource> m_source;
  QMediaDevices* m_mediaDevices = nullptr;
  QTimer* m_presenceTimer = nullptr;
  std::atomic<bool> m_running{false};
  bool m_stopping = false;
};

class LinuxQtAudioStream : public PlatformAudioStream {
 public:
  LinuxQtAudioStream(PlatformAudioDirection direction, const QAudioDevice& device);
  ~LinuxQtAudioStream() override;

  PlatformAudioDirection direction() const override { return m_direction; }
  QString deviceId() const override;
  PlatformAudioFormat supportedFormat(const PlatformAudioFormat& wanted) const override;
  void setPeriodFrames(int frames) override { m_periodFrames = frames; }
  void setCaptureCallback(CaptureCallback callback) override { m_capture = std::move(callback); }
  void setRenderCallback(RenderCallback callback) override { m_render = std::move(callback); }
  void setErrorCallback(ErrorCallback callback) override { m_error = std::move(callback); }
  bool open(const PlatformAudioFormat& format, QString* error) override;
  PlatformAudioFormat format() const override;
  bool start(QString* error) override;
  void stop() override;
  bool isRunning() const override;

 private:
  template <typename Function>
  void runOnAudioThread(Function function);

  PlatformAudioDirection m_direction;
  QAudioDevice m_device;
  int m_periodFrames = 0;
  CaptureCallback m_capture;
  RenderCallback m_render;
  ErrorCallback m_error;
  mutable QMutex m_mutex;
  PlatformAudioFormat m_format;
  QThread m_thread;
  LinuxQtStreamWorker* m_worker = nullptr;
};

// Watches QMediaDevices on a thread of its own and tells the listeners what changed. Qt's
// PulseAudio back end keeps its lists current but does not always signal a plugged or unplugged
// device, so the lists are also compared once a second.
class LinuxQtDeviceNotifier {
 public:
  LinuxQtDeviceNotifier();
  ~LinuxQtDeviceNotifier();

  int addListener(PlatformAudioBackend::DeviceListener listener);
  // Returns after a call of that listener in progress has returned.
  void removeListener(int id);

 private:
  struct Snapshot {
    QList<PlatformAudioDevice> inputs;
    QList<PlatformAudioDevice> outputs;
    QString defaultInput;
    QString defaultOutput;
  };
  static Snapshot takeSnapshot();
  void onDevicesChanged();
  void notify(PlatformAudioDeviceChange change);

  QThread m_thread;
  // Lives on m_thread; parent of the QMediaDevices.
  QObject* m_context = nullptr;
  Snapshot m_snapshot;
  QRecursiveMutex m_listenersMutex;
  QMap<int, PlatformAudioBackend::DeviceListener> m_listeners;
  int m_nextId = 1;
};

class LinuxQtSoundEffect : public PlatformSoundEffect {
 public:
  LinuxQtSoundEffect(const QString& deviceDescription, QObject* parent);

  void setSource(const QUrl& source) override;
  void setLoopCount(int loopCount) override;
  void setVolume(float volume) override;
  bool isPlaying() const override;
  void play() override;

 private:
  QSoundEffect* m_effect = nullptr;
};

}  // namespace platform_audio_impl
