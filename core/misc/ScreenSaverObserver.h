#pragma once
#include <QObject>

class QTimer;

// Watches the screen saver once a second and announces when it starts and stops.
class ScreenSaverObserver : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCheckIntervalMillis = 1000;

  static ScreenSaverObserver* instance();

  // The state at the last check.
  bool isScreenSaverRunning() const { return m_isScreenSaverRunning; }

 public slots:
  void checkScreenSaverRunning();

 signals:
  void screenSaverStarted();
  void screenSaverStopped();

 private:
  ScreenSaverObserver();

  bool m_isScreenSaverRunning = false;
  QTimer* m_timer = nullptr;
};
