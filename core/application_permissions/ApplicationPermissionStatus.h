#pragma once
#include <QString>

class ApplicationPermissionStatus {
 public:
  enum Value : qint32 {
    NotDetermined = 0,  // the user has not been asked yet
    Denied = 1,         // refused, or restricted by the system
    Granted = 2,
  };

  ApplicationPermissionStatus(Value value = NotDetermined) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool operator==(const ApplicationPermissionStatus& other) const { return m_value == other.m_value; }
  bool operator!=(const ApplicationPermissionStatus& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
