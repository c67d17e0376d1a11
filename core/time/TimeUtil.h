#pragma once
// Conversions between UTC milliseconds and Qt's date types, and the text forms of dates,
// durations, uptimes and build time stamps.
#include <QString>

class QDate;
class QDateTime;

class TimeUtil {
 public:
  static QDateTime utcMillisToDateTime(qint64 utcMillis);
  static QDate toDate(qint64 utcMillis);
  static qint64 toUtcMillis(const QDateTime& dateTime);
  // Midnight of that date in UTC.
  static qint64 toUtcMillis(const QDate& date);

  // The instant in UTC, written with Qt's date-time patterns and English names.
  static QString formatDateTime(qint64 utcMillis, const QString& format);
  // Replaces the tokens dddd ddd dd d hh h mm m ss s zzz z, in this order, wherever they occur.
  static QString formatDuration(qint64 millis, const QString& pattern);
  static QString toStringWithLeadingZeros(qint64 value, int width);
  // Compact uptime such as "1d:1h:1m:1s" or "59s".
  static QString formatUptime(qint64 millis);

  // Local time read from a build time stamp such as "Tue Dec 5 05:59:54 2023"; invalid when it does not read.
  static QDateTime timestampToDateTime(const QString& timestamp);
  // The time stamp in UTC as the number yyMMddHH; 0 when the text is not a time stamp.
  static int timestampToBuildNumber(const QString& timestamp);
};
