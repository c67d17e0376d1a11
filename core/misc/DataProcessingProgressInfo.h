#pragma once
// How much of a transfer is done, of how much, at what speed; with its display text.
#include <QString>

class DataProcessingProgressInfo {
 public:
  DataProcessingProgressInfo() = default;
  DataProcessingProgressInfo(qint64 bytesDone, qint64 bytesTotal, qint64 bytesPerSecond);

  bool isNull() const { return m_isNull; }
  qint64 bytesDone() const { return m_bytesDone; }
  qint64 bytesTotal() const { return m_bytesTotal; }
  qint64 bytesPerSecond() const { return m_bytesPerSecond; }

  // 0.0 to 1.0; 0.0 when the total is 0.
  double progress() const;
  // -1 when it can't be told.
  qint64 timeLeftInSeconds() const;
  // Largest unit only, e.g. "2 hours"; a null text when it can't be told.
  QString timeLeftFormatted() const;
  // e.g. "1.50 MB/s - 10.0 MB of 20.0 MB, 6 seconds left"; empty for a null value.
  QString toFormattedString() const;
  QString toString() const;

 private:
  bool m_isNull = true;
  qint64 m_bytesDone = 0;
  qint64 m_bytesTotal = 0;
  qint64 m_bytesPerSecond = 0;
};
