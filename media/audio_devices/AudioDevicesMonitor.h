#pragma once
// Tells its owner when the system's set of audio devices changes. Any number of monitors may
// run; they share one platform listener, which runs on a worker thread exactly while at least one
// monitor is started. Signals arrive in the monitor's own thread.
#include <QObject>

class AudioDevicesMonitor : public QObject {
  Q_OBJECT

 public:
  explicit AudioDevicesMonitor(QObject* parent = nullptr);
  ~AudioDevicesMonitor() override;

 signals:
  void availableAudioDevicesChanged();
  // Only the platform listener emits it; started monitors do not relay it, so owners poll the
  // default device instead.
  void defaultAudioDeviceChanged();

 public slots:
  // Starting twice registers once; one stop() unregisters.
  virtual void start();
  virtual void stop();

 private:
  bool m_registered = false;
};
