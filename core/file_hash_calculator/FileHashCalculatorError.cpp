/*
 * Turns error values into text for logs and turns plain integers back into error values, logging a
 * value that fits no enumerator in both directions.
 */
#include "core/file_hash_calculator/FileHashCalculatorError.h"

#include <QDebug>

QString FileHashCalculatorError::name() const {
  switch (m_value) {
    case NoError:
      return QStringLiteral("NoError");
    case NoSuchFileError:
      return QStringLiteral("NoSuchFileError");
    case FileReadError:
      return QStringLiteral("FileReadError");
    case FileModifiedDuringProcessingError:
      return QStringLiteral("FileModifiedDuringProcessingError");
    case FileDeletedDuringProcessingError:
      return QStringLiteral("FileDeletedDuringProcessingError");
    case RangeIsOutOfBoundsError:
      return QStringLiteral("RangeIsOutOfBoundsError");
    case InterruptedError:
      return QStringLiteral("InterruptedError");
    case UnspecifiedError:
      return QStringLiteral("UnspecifiedError");
  }
  // Reached when m_value matches no enumerator, as a cast could produce; the bare number is then
  // returned as the name.
  qCritical() << "Unexpected m_value:" << qint32(m_value);
  return QString::number(qint32(m_value));
}

QString FileHashCalculatorError::toString() const {
  return QStringLiteral("FileHashCalculatorError[m_value=") + name() + QLatin1Char(']');
}

FileHashCalculatorError FileHashCalculatorError::fromInt(int intValue) {
  // The check relies on the enumerators being contiguous with UnspecifiedError the highest: 7 is
  // cast, 8 is logged and replaced. An enumerator added above it would be rejected here.
  if (intValue >= NoError && intValue <= UnspecifiedError) {
    return FileHashCalculatorError(static_cast<Value>(intValue));
  }
  qCritical() << "Unexpected intValue:" << intValue;
  return FileHashCalculatorError(UnspecifiedError);
}
