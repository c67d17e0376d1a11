#pragma once
#include <QObject>
#include <QString>

class AudioInput;

namespace audio_devices_test_kit_impl {

// Lives on the tester's thread: owns the input device, averages its level reports and tells
// the average every 20 ms.
class AudioInputHandlerServant : public QObject {
  Q_OBJECT

 public:
  static constexpr int kServiceIntervalMillis = 20;

  // Runs once on the servant's thread before it handles any call.
  void create(const QString& deviceId);

 public slots:
  void start();
  void stop();
  void setVolume(double volume);
  void onSignalLevelChanged(double level);
  void onService();

 signals:
  void signalLevelChanged(double level);

 private:
  AudioInput* m_input = nullptr;
  double m_levelSum = 0;
  double m_levelCount = 0;
};

// The window thread's side: hands every call to the servant's thread and returns at once.
class AudioInputHandler : public QObject {
  Q_OBJECT

 public:
  AudioInputHandler(const QString& deviceId, QObject* parent);

 public slots:
  void startAudioInputDevice();
  void stopAudioInputDevice();
  void setVolume(double volume);

 signals:
  void signalLevelChanged(double level);

 private:
  // Deleted on its own thread after this handler is gone.
  AudioInputHandlerServant* m_servant;
};

}  // namespace audio_devices_test_kit_impl
