#pragma once
// Decides once a second whether the user is idle, and why: no input for a while, a running screen
// saver, or a locked session, each cause switched on or off on its own.
#include <QObject>
#include <QString>

class QTimer;

class IdleDetector : public QObject {
  Q_OBJECT

 public:
  enum IdleReason {
    NotIdle = 0,
    Inactivity = 1,
    ScreenSaver = 2,
    SystemLocked = 3,
  };
  Q_ENUM(IdleReason)

  static constexpr int kCheckIntervalMillis = 1000;

  explicit IdleDetector(QObject* parent = nullptr);

  // Each takes effect at the next check.
  void setIdleWhenInactive(bool on);
  void setInactiveIntervalSec(int seconds);
  void setIdleWhenScreensaverIsActive(bool on);
  void setIdleWhenSystemIsLocked(bool on);

  // From the last check.
  bool isIdle() const;
  // Evaluated now from the observers; the stored state is not touched.
  IdleReason idleReason() const;
  // Name of the reason found at the last check.
  QString idleReasonAsString() const;
  static QString idleReasonName(IdleReason reason);

 signals:
  void idleStateChanged(bool isIdle);

 private slots:
  void service();

 private:
  bool m_idleWhenInactive = true;
  bool m_idleWhenScreenSaverIsActive = false;
  bool m_idleWhenSystemIsLocked = false;
  IdleReason m_idleReason = NotIdle;
  int m_inactiveIntervalSec = 900;
  QTimer* m_checkTimer = nullptr;
};
