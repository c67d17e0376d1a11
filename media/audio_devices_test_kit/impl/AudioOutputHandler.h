#pragma once
#include <QObject>
#include <QString>

#include "media/audio_devices_test_kit/impl/AudioOutputTesterFrameSource.h"

class AudioOutput;

namespace audio_devices_test_kit_impl {

// Lives on the tester's thread: owns the output device and the test sound, averages the
// speaker's level reports and tells the average every 20 ms.
class AudioOutputHandlerServant : public QObject {
  Q_OBJECT

 public:
  static constexpr int kServiceIntervalMillis = 20;

  ~AudioOutputHandlerServant() override;

  // Runs once on the servant's thread before it handles any call; the two integers are not used.
  void create(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled);

  AudioOutputTesterFrameSource& source() { return m_source; }

 public slots:
  void start();
  void stop();
  void playTestSound();
  void setVolume(double volume);
  void onSignalLevelChanged(double level);
  void onService();

 signals:
  void signalLevelChanged(double level);

 private:
  AudioOutput* m_output = nullptr;
  AudioOutputTesterFrameSource m_source;
  double m_levelSum = 0;
  double m_levelCount = 0;
};

class AudioOutputHandler : public QObject {
  Q_OBJECT

 public:
  AudioOutputHandler(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled,
                     QObject* parent);

 public slots:
  void startAudioOutputDevice();
  void stopAudioOutputDevice();
  void playTestSound();
  void setVolume(double volume);

 signals:
  void signalLevelChanged(double level);

 private:
  AudioOutputHandlerServant* m_servant;
};

}  // namespace audio_devices_test_kit_impl
