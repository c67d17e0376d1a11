#pragma once
// The platform playback object behind AudioOutput: plays through one stream of the platform
// audio layer on the chosen device. The stream pulls on the platform's audio thread; each pull
// takes 16-bit frames from the caller's AudioFrameSource, applies the playback volume, converts
// them to the device's format (48000 Hz mono float unless the device refuses it) and fills the
// device buffer, with silence when nothing is available.
//
// The render callback alone touches the rendered bytes and the converter while the stream runs;
// the owner's thread asks for the bytes to be dropped through a flag.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "platform/audio/PlatformAudioFormat.h"

class AudioFrameSource;
class PlatformAudioBackend;
class PlatformAudioStream;

namespace audio_devices_impl {

class AudioConvertor;

class AudioOutputPlatformImpl : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPeriodFrames = 480;

  // The source is not owned.
  explicit AudioOutputPlatformImpl(AudioFrameSource* source, QObject* parent = nullptr);
  ~AudioOutputPlatformImpl() override;

  // Opens the device for source frames of sampleRate Hz and channelCount 16-bit channels; a
  // repeated call releases the previous device first.
  bool initDevice(const QString& deviceId, int sampleRate, int channelCount);
  // False (logged, deviceFailed) when the device cannot start; does nothing when not open.
  bool startDevice();
  // The device stays open.
  void stopDevice();
  void setVolume(double volume) { m_volume = volume; }
  double volume() const { return m_volume; }
  void releaseDevice();
  bool isInitialized() const { return m_isInitialized; }
  bool isRunning() const;
  // The system's id of the device in use; empty while not open.
  const QString& audioDeviceId() const { return m_audioDeviceId; }
  PlatformAudioFormat deviceFormat() const { return m_deviceFormat; }

  // Runs on the audio thread: fills at most need bytes and returns how many it filled.
  int getAvailableAudioData(char* data, int need);

  static AudioDeviceInfoList availableOutputAudioDevices();
  static AudioDeviceInfo defaultOutputAudioDevice();

 signals:
  // Both on the platform's audio thread.
  void speakerSignalLevel(double level);
  void nextAudioFrameReceived(const QByteArray& frame);
  // The device could not start, or stopped by itself (removed, I/O failure); it is released.
  void deviceFailed(const QString& description);

 private:
  void onStreamFailed(quint64 generation, const QString& description);

  AudioFrameSource* m_frameSource;
  std::shared_ptr<PlatformAudioBackend> m_backend;
  std::unique_ptr<PlatformAudioStream> m_stream;
  QString m_audioDeviceId;
  const PlatformAudioFormat m_renderFormat;
  PlatformAudioFormat m_deviceFormat;
  QByteArray m_renderData;
  std::unique_ptr<AudioConvertor> m_convertor;
  // Written on the owner's thread, read on the audio thread without a lock.
  std::atomic<double> m_volume{1.0};
  std::atomic<bool> m_dropRenderData{false};
  bool m_isInitialized = false;
  std::atomic<quint64> m_streamGeneration{0};
};

}  // namespace audio_devices_impl
