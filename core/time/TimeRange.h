#pragma once
// A pair of UTC instants in milliseconds since the epoch.
#include <QString>

class TimeRange {
 public:
  TimeRange() = default;
  TimeRange(qint64 fromUtcInMillis, qint64 toUtcInMillis);

  qint64 fromUtcInMillis() const { return m_from; }
  qint64 toUtcInMillis() const { return m_to; }
  bool isNull() const { return m_isNull; }
  qint64 durationInMillis() const { return m_to - m_from; }

  QString toString() const;

  // Only the ends count: a null range equals TimeRange(0, 0).
  bool operator==(const TimeRange& other) const { return m_from == other.m_from && m_to == other.m_to; }
  bool operator!=(const TimeRange& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_from = 0;
  qint64 m_to = 0;
};
