#pragma once

#include <QString>

// The outcome class of a response, one signed byte on the wire.
class ResponseErrorCode {
 public:
  enum Value : signed char {
    NoError = 0,
    // A failure without a finer class; also what any unknown number from the wire becomes.
    CommonError = 1,
    // The server blames the request.
    ClientError = 2,
    // The server failed.
    ServerError = 3,
  };

  ResponseErrorCode(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number (after a critical log line) for another number.
  QString name() const;
  // CommonError, after a critical log line, for a number outside the enumeration.
  static ResponseErrorCode fromInt(int value);

  friend bool operator==(ResponseErrorCode a, ResponseErrorCode b) { return a.m_value == b.m_value; }
  friend bool operator!=(ResponseErrorCode a, ResponseErrorCode b) { return a.m_value != b.m_value; }

 private:
  Value m_value;
};
