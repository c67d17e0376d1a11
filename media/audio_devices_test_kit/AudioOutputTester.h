#pragma once
// Lets the user try a speaker before using it: plays a generated test sound (a decaying tone of
// about 509 Hz, about 1.7 s long) through the device on a thread of its own and reports the
// speaker's level every 20 ms.
#include <QObject>
#include <QString>

namespace audio_devices_test_kit_impl {
class AudioOutputHandler;
}

class AudioOutputTester : public QObject {
  Q_OBJECT

 public:
  // The two integers are accepted for the pickers' sake and not used: the device is always
  // opened for 48000 Hz stereo.
  AudioOutputTester(const QString& deviceId, int sampleRate, int channelCount, bool isDuckingEnabled,
                    QObject* parent = nullptr);

 public slots:
  void start();
  void stop();
  // Starts the test sound again from full amplitude.
  void playTestSound();
  void setVolume(double volume);

 signals:
  void signalLevelChanged(double level);

 private:
  audio_devices_test_kit_impl::AudioOutputHandler* m_handler;
};
