#pragma once
// The platform capture object behind AudioInput: captures the chosen microphone through one
// stream of the platform audio layer and hands the audio on as 10 ms frames of 960 bytes (480
// samples of 16-bit signed mono PCM at 48000 Hz), converted when the device will not capture in
// that format. The device is set up at start and released at stop.
//
// The capture callback runs on the platform's audio thread and alone touches the captured
// bytes and the converter while the stream runs; the owner's thread asks for them to be dropped
// through a flag instead of clearing them under the callback.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "platform/audio/PlatformAudioFormat.h"

class PlatformAudioBackend;
class PlatformAudioStream;

namespace audio_devices_impl {

class AudioConvertor;

class AudioInputPlatformImpl : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFrameBytes = 960;
  static constexpr int kPeriodFrames = 480;

  explicit AudioInputPlatformImpl(QObject* parent = nullptr);
  ~AudioInputPlatformImpl() override;

  // Stores both ids; the device is opened at the next start. An empty output id selects capture
  // without the system's voice processing.
  bool initDevice(const QString& inputDeviceId, const QString& outputDeviceId);
  // Sets the device up when needed and starts it; false (logged, deviceFailed) when either fails.
  bool startDevice();
  // Stops and releases the device; the next start sets it up anew.
  void stopDevice();
  bool isRunning() const;
  bool isInitialized() const { return m_isInitialized; }
  // The system's id of the microphone in use; empty while not set up.
  const QString& inputAudioDeviceId() const { return m_inputAudioDeviceId; }
  // The format the device captures in; invalid while not set up.
  PlatformAudioFormat deviceFormat() const { return m_deviceFormat; }

  static AudioDeviceInfoList availableInputAudioDevices();
  static AudioDeviceInfo defaultInputAudioDevice();

 signals:
  // One 960-byte frame, emitted on the platform's audio thread.
  void newCapturedFrame(const QByteArray& frame);
  // The device could not start, or stopped by itself (removed, I/O failure); it is released.
  void deviceFailed(const QString& description);

 private:
  bool setup();
  void release();
  void onCapturedDataAvailable(const char* data, int size);
  void onStreamFailed(quint64 generation, const QString& description);

  std::shared_ptr<PlatformAudioBackend> m_backend;
  std::unique_ptr<PlatformAudioStream> m_stream;
  const PlatformAudioFormat m_captureFormat;
  PlatformAudioFormat m_deviceFormat;
  // 10 ms of the device's format, the piece the converter is fed at a time.
  int m_deviceChunkBytes = 0;
  QByteArray m_capturedData;
  std::unique_ptr<AudioConvertor> m_convertor;
  std::atomic<bool> m_dropCapturedData{false};
  QString m_inputAudioDeviceId;
  QString m_outputAudioDeviceId;
  bool m_isInitialized = false;
  QString m_inputDeviceId;
  QString m_outputDeviceId;
  // Tells a failure report of an old stream from one of the current, and tells the callback that
  // a receiver of its frame released the stream (possible when the receiver runs on the audio
  // thread).
  std::atomic<quint64> m_streamGeneration{0};
};

}  // namespace audio_devices_impl
