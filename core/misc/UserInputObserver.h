#pragma once
#include <QObject>

// Time since the session's last keyboard or mouse input, from the platform's idle source.
class UserInputObserver : public QObject {
  Q_OBJECT

 public:
  static UserInputObserver* instance();

  qint64 millisSinceLastUserInputEvent() const;

 private:
  UserInputObserver() = default;
};
