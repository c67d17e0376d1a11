#pragma once
// The severity scale of log events and of the logger's threshold. The numbers are stored in the
// logger configuration record and must not change; a lower number is more severe.
#include <QList>
#include <QString>

class LogSeverity {
 public:
  // A fixed underlying type: a stored number outside the list is still a value we can report.
  enum Value : int {
    Fatal = 0,
    Critical = 1,
    Warning = 2,
    Info = 3,
    Debug = 4,
  };

  constexpr LogSeverity(Value value) : m_value(value) {}

  constexpr Value value() const { return m_value; }
  constexpr int toInt() const { return int(m_value); }
  QString name() const;

  // The severity with that number; any other number is logged and gives Debug.
  static LogSeverity fromInt(int value);
  static QList<LogSeverity> all();

  constexpr bool operator==(const LogSeverity& other) const { return m_value == other.m_value; }
  constexpr bool operator!=(const LogSeverity& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
