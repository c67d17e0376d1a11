#pragma once
// Speaker playback: pulls 16-bit frames from the caller's AudioFrameSource on the platform's
// audio thread and plays them at the playback volume; reports each pulled frame (after the
// volume) and the level of each buffer handed to the device, in this object's thread. A device
// that fails to start or goes away while playing is reported through deviceFailed and released;
// while playback is still wanted (started and not stopped), the output opens the device again
// when the system's device list next changes, the default device if the chosen one is gone.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/audio_devices/AudioFormat.h"

class AudioDevicesMonitor;
class AudioFrameSource;

namespace audio_devices_impl {
class AudioOutputPlatformImpl;
}

class AudioOutput : public QObject {
  Q_OBJECT

 public:
  // The source is not owned; it must outlive this object.
  AudioOutput(AudioFrameSource* source, QObject* parent = nullptr);
  ~AudioOutput() override;

  // Opens the device for frames of sampleRate Hz and channelCount 16-bit channels. Ducking other
  // programs' sound is not done on this platform.
  bool initDevice(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled);
  // Starts playback if the device is open.
  void start();
  // Stops playback; the device stays open.
  void stop();
  // Linear gain, from the next frame pulled.
  void setVolume(double volume);
  bool isRunning() const;

  static AudioFormat format();
  // The output pseudo device first, then every output device of the system.
  static AudioDeviceInfoList availableOutputAudioDevices();
  static AudioDeviceInfo defaultOutputAudioDevice();

 signals:
  void speakerSignalLevel(double level);
  void nextAudioFrameReceived(const QByteArray& frame);
  void deviceFailed(const QString& description);

 private:
  void onDeviceFailed(const QString& description);
  void retryAfterDeviceChange();
  void stopWaitingForDevices();

  audio_devices_impl::AudioOutputPlatformImpl* m_platform = nullptr;
  // What initDevice was given, to open the device again after it went away.
  QString m_deviceId;
  int m_sampleRate = 0;
  int m_channelCount = 0;
  bool m_wanted = false;
  AudioDevicesMonitor* m_devicesMonitor = nullptr;
};
