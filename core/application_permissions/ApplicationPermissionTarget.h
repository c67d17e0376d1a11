/*
 * Wraps the enum of system permissions in a small type compared by value.
 */
#pragma once
#include <QString>

class ApplicationPermissionTarget {
 public:
  enum Value : qint32 {
    Camera = 0,
    Microphone = 1,
    ScreenRecording = 2,
    RemoteControl = 3,  // posting input events on behalf of a remote viewer
  };

  // Implicit, so a bare enum value can be passed; without a default, a target must be chosen.
  ApplicationPermissionTarget(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool operator==(const ApplicationPermissionTarget& other) const { return m_value == other.m_value; }
  bool operator!=(const ApplicationPermissionTarget& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
