#pragma once
#include <QObject>

// Whether the user's session is locked, with lock and unlock signals, from the platform implementation.
class UserSessionObserver : public QObject {
  Q_OBJECT

 public:
  static UserSessionObserver* instance();

  bool isSessionLocked() const;

 signals:
  void sessionLocked();
  void sessionUnlocked();

 private:
  UserSessionObserver();
};

class UserSessionObserverImpl : public QObject {
  Q_OBJECT

 public:
  // The platform's implementation.
  static UserSessionObserverImpl* instance();

  virtual bool isSessionLocked() const = 0;

 signals:
  void sessionLocked();
  void sessionUnlocked();

 protected:
  UserSessionObserverImpl() = default;
};
