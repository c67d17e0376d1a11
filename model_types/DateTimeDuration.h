#pragma once
// The start and length of a meeting.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDateTime;
class QTime;

class DateTimeDuration {
 public:
  // The null value: no meeting time set.
  DateTimeDuration() = default;
  DateTimeDuration(qint64 dateTimeUtcMillis, qint64 durationMillis);

  bool isNull() const { return m_isNull; }
  qint64 dateTimeUtcMillis() const { return m_dateTimeUtcMillis; }
  qint64 durationMillis() const { return m_durationMillis; }

  // The start in local time.
  QDateTime dateTime() const;
  // The duration as a time of day (the editors offer durations below one day); invalid when the
  // low 32 bits of the duration are negative or a day or more.
  QTime duration() const;

  // Empty for the null value, else 16 bytes: start and duration, each a little-endian qint64.
  QByteArray toByteArray() const;
  // Empty bytes give the null value silently; any length other than 0 and 16 is logged and gives it.
  static DateTimeDuration fromByteArray(const QByteArray& bytes);

  // "Nov 14, 2023 14:30 PM, 01:30": the hour stays on the 24-hour clock before its AM/PM marker.
  QString toFormattedString() const;
  QString toDebugString() const;

  bool operator==(const DateTimeDuration& other) const;
  bool operator!=(const DateTimeDuration& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_dateTimeUtcMillis = 0;
  qint64 m_durationMillis = 0;
};
