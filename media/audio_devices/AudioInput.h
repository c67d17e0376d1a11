#pragma once
// Microphone capture: 10 ms frames of 16-bit signed mono PCM at 48000 Hz (960 bytes), after the
// input volume, with the signal level of each frame. Frames and levels arrive in this object's
// thread. A device that fails to start or goes away while capturing is reported through
// deviceFailed and stops; while capture is still wanted (started and not stopped), the input tries
// again when the system's device list next changes, on the default device if the chosen one is
// gone.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/audio_devices/AudioFormat.h"

class AudioDevicesMonitor;

namespace audio_devices_impl {
class AudioInputPlatformImpl;
}

class AudioInput : public QObject {
  Q_OBJECT

 public:
  explicit AudioInput(QObject* parent = nullptr);
  ~AudioInput() override;

  // Hands both ids to the device (opened at start()). An empty outputDeviceId asks for capture
  // without the system's voice processing, a non-empty one for capture with it; this platform
  // has none, so capture is plain either way.
  bool initDevice(const QString& inputDeviceId, const QString& outputDeviceId);
  // Opens the device if not yet open, then starts capture.
  void start();
  // Stops capture and releases the device.
  void stop();
  // Linear gain applied to every captured sample, from the next frame on.
  void setVolume(double volume);
  double volume() const { return m_volume; }
  bool isRunning() const;

  static AudioFormat format();
  // The input pseudo device first, then every input device of the system.
  static AudioDeviceInfoList availableInputAudioDevices();
  static AudioDeviceInfo defaultInputAudioDevice();

 signals:
  void newCapturedFrame(const QByteArray& frame);
  void microphoneSignalLevel(double level);
  void deviceFailed(const QString& description);

 private slots:
  void onNewCapturedFrame(const QByteArray& frame);

 private:
  void onDeviceFailed(const QString& description);
  void retryAfterDeviceChange();
  void stopWaitingForDevices();

  audio_devices_impl::AudioInputPlatformImpl* m_platform = nullptr;
  double m_volume = 1.0;
  bool m_wanted = false;
  AudioDevicesMonitor* m_devicesMonitor = nullptr;
};
