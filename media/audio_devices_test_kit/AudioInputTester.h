#pragma once
// Lets the user try a microphone before using it: drives the device on a thread of its own, so
// that opening, starting and stopping never block the window, and reports the microphone's
// level every 20 ms. A device that cannot be opened shows only as a level that never moves.
#include <QObject>
#include <QString>

namespace audio_devices_test_kit_impl {
class AudioInputHandler;
}

class AudioInputTester : public QObject {
  Q_OBJECT

 public:
  AudioInputTester(const QString& deviceId, QObject* parent = nullptr);

 public slots:
  void start();
  void stop();
  void setVolume(double volume);

 signals:
  // 0 to 1, the average of the device's reports of the last 20 ms (0 without any).
  void signalLevelChanged(double level);

 private:
  audio_devices_test_kit_impl::AudioInputHandler* m_handler;
};
