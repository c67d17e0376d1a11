#pragma once

#include <QString>

// Why the server ended a call. Held as an int, written as one signed byte.
class CallEndReason {
 public:
  enum Value : int {
    Failed = 0,
    RemoteEnded = 1,
    Canceled = 2,
    Declined = 3,
    AnsweredElsewhere = 4,
    DeclinedElsewhere = 5,
    Unanswered = 6,
  };

  CallEndReason(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number (after a critical log line) for another number.
  QString name() const;
  // Failed, after a critical log line, for a number outside the enumeration.
  static CallEndReason fromInt(int value);

  friend bool operator==(CallEndReason a, CallEndReason b) { return a.m_value == b.m_value; }
  friend bool operator!=(CallEndReason a, CallEndReason b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};
