#pragma once
#include <QString>

// How a file hash run ended.
class FileHashCalculatorError {
 public:
  enum Value : qint32 {
    NoError = 0,
    NoSuchFileError = 1,
    FileReadError = 2,
    FileModifiedDuringProcessingError = 3,
    FileDeletedDuringProcessingError = 4,
    RangeIsOutOfBoundsError = 5,
    InterruptedError = 6,
    UnspecifiedError = 7,
  };

  FileHashCalculatorError(Value value) : m_value(value) {}
  operator Value() const { return m_value; }

  QString name() const;
  QString toString() const;
  // Numbers outside 0 to 7 give UnspecifiedError and are logged.
  static FileHashCalculatorError fromInt(int intValue);

 private:
  Value m_value;
};
