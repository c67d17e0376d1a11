#pragma once
// A scripted sound system for tests and for machines without a sound card. Devices come and go
// by hand; microphones play a generator, samples or a file; speakers record what they are given.
// Time stands still until advance() moves it: every running stream then exchanges exactly the
// frames that time holds, in callbacks of the device's period, on the calling thread (which
// stands in for the system's audio thread). Device changes reach the listeners on the thread that
// makes them. Every operation may be called from any thread.
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "platform/audio/PlatformAudioBackend.h"
#include "platform/audio/PlatformAudioFormat.h"

namespace platform_audio_impl {
struct VirtualAudioState;
}

class VirtualAudioBackend : public PlatformAudioBackend {
 public:
  // Sample value in [-1, 1] of one channel at one frame of the stream.
  using SignalGenerator = std::function<double(qint64 frameIndex, int channel)>;

  struct Recording {
    QString deviceId;
    // "stream", or the URL of a sound effect.
    QString source;
    PlatformAudioFormat format;
    QByteArray data;
    // Render callbacks that handed over fewer bytes than asked for.
    int shortCallbacks = 0;
  };

  VirtualAudioBackend();
  ~VirtualAudioBackend() override;

  // A new device; the first of a direction becomes its default. Listeners hear of the change.
  void addDevice(PlatformAudioDirection direction, const QString& id, const QString& description);
  // Running streams on it stop and report the removal; a removed default passes to the first
  // remaining device of its direction. False when there is no such device.
  bool removeDevice(PlatformAudioDirection direction, const QString& id);
  void setDefaultDevice(PlatformAudioDirection direction, const QString& id);

  // The formats the device takes, its preferred one first; empty (the default) takes any.
  void setSupportedFormats(PlatformAudioDirection direction, const QString& id,
                           const QList<PlatformAudioFormat>& formats);
  // A non-empty description makes every open() or start() on the device fail with it.
  void setOpenFailure(PlatformAudioDirection direction, const QString& id, const QString& description);
  void setStartFailure(PlatformAudioDirection direction, const QString& id, const QString& description);
  // Frames per callback; 0 (the default) follows the stream's wish, else 10 ms.
  void setPeriodFrames(PlatformAudioDirection direction, const QString& id, int frames);

  // What a microphone hears; silence until one is set.
  void setMicrophoneSignal(const QString& id, SignalGenerator generator);
  // 16-bit samples, one per frame of the stream on every channel, whatever the stream's rate;
  // after the last one silence, or the first one again when looping.
  void setMicrophoneSamples(const QString& id, const QList<qint16>& samples, bool loop);
  // A WAV file's first channel as the microphone's samples.
  bool setMicrophoneFile(const QString& id, const QString& path, bool loop, QString* error = nullptr);

  // Moves the clock of every running stream and playing sound effect.
  void advance(qint64 millis);

  // What the output device was given, one recording per stream and per sound effect, oldest first.
  QList<Recording> recordings(const QString& outputDeviceId) const;
  void clearRecordings();

  int deviceListenerCount() const;
  // Blocks until that many device listeners are registered (they come and go on other threads);
  // false when the time runs out first.
  bool waitForDeviceListenerCount(int count, int timeoutMillis) const;
  // Blocks until the condition holds, asking it again after every change of streams, devices,
  // listeners or sound effects; false when the time runs out first. The condition may use this
  // back end's queries.
  bool waitUntil(const std::function<bool()>& condition, int timeoutMillis) const;
  int streamCount(PlatformAudioDirection direction, const QString& id) const;
  int runningStreamCount(PlatformAudioDirection direction, const QString& id) const;
  // Runs inside every device listing, with the listing in progress (for tests of locking).
  void setDeviceListingHook(std::function<void()> hook);

  QList<PlatformAudioDevice> devices(PlatformAudioDirection direction) override;
  QString defaultDeviceId(PlatformAudioDirection direction) override;
  std::unique_ptr<PlatformAudioStream> createStream(PlatformAudioDirection direction, const QString& deviceId,
                                                    QString* error) override;
  int addDeviceListener(DeviceListener listener) override;
  void removeDeviceListener(int listenerId) override;
  PlatformSoundEffect* createSoundEffect(const QString& deviceDescription, QObject* parent) override;

 private:
  std::shared_ptr<platform_audio_impl::VirtualAudioState> m_state;
};
