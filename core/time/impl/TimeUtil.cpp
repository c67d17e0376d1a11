/*
 * Converts between UTC milliseconds since the epoch and Qt date types, and renders times,
 * durations and uptimes as text. Month and day names go through one fixed US English locale, so
 * the text does not change with the system's language. Build timestamps are parsed with the same
 * locale and reduced to an integer build number.
 */
#include "core/time/TimeUtil.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QLocale& englishLocale() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

constexpr qint64 kMillisPerSecond = 1000;
constexpr qint64 kMillisPerMinute = 60 * kMillisPerSecond;
constexpr qint64 kMillisPerHour = 60 * kMillisPerMinute;
constexpr qint64 kMillisPerDay = 24 * kMillisPerHour;

}  // namespace

QDateTime TimeUtil::utcMillisToDateTime(qint64 utcMillis) {
  return QDateTime::fromMSecsSinceEpoch(utcMillis, Qt::UTC);
}

QDate TimeUtil::toDate(qint64 utcMillis) { return utcMillisToDateTime(utcMillis).date(); }

qint64 TimeUtil::toUtcMillis(const QDateTime& dateTime) { return dateTime.toMSecsSinceEpoch(); }

// A date stands for its midnight in UTC, so toDate gives the same date back.
qint64 TimeUtil::toUtcMillis(const QDate& date) { return QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch(); }

QString TimeUtil::formatDateTime(qint64 utcMillis, const QString& format) {
  return englishLocale().toString(utcMillisToDateTime(utcMillis), format);
}

// Each unit holds what the larger ones leave over, even if the pattern has no token for those:
// 93784005 ms with "d hh:mm:ss" gives "1 02:03:04". Token letters are replaced wherever they stand
// in the pattern, so it cannot hold words with d, h, m, s or z.
QString TimeUtil::formatDuration(qint64 millis, const QString& pattern) {
  const qint64 days = millis / kMillisPerDay;
  const qint64 rest = millis % kMillisPerDay;
  const qint64 hours = rest / kMillisPerHour;
  const qint64 minutes = rest % kMillisPerHour / kMillisPerMinute;
  const qint64 seconds = rest % kMillisPerMinute / kMillisPerSecond;
  const qint64 ms = rest % kMillisPerSecond;

  struct Token {
    const char* text;
    qint64 value;
    int width;
  };
  // Longer tokens first, so that "dd" is not eaten by "d".
  const Token tokens[] = {
      {"dddd", days, 4}, {"ddd", days, 3},   {"dd", days, 2},  {"d", days, 0}, {"hh", hours, 2},  {"h", hours, 0},
      {"mm", minutes, 2}, {"m", minutes, 0}, {"ss", seconds, 2}, {"s", seconds, 0}, {"zzz", ms, 3}, {"z", ms, 0},
  };
  QString text = pattern;
  // The inserted numbers contain no token letters, so a later pass cannot change what an earlier
  // one wrote.
  for (const Token& token : tokens) {
    text.replace(QLatin1String(token.text), toStringWithLeadingZeros(token.value, token.width));
  }
  return text;
}

QString TimeUtil::toStringWithLeadingZeros(qint64 value, int width) {
  QString text = QString::number(value);
  // Pads but never cuts: 123 with width 2 stays "123".
  if (text.size() < width) {
    text.prepend(QString(width - text.size(), QLatin1Char('0')));
  }
  return text;
}

// Leading units that are zero are left out, but those after the first one shown stay: 3605000 ms
// gives "1h:0m:5s".
QString TimeUtil::formatUptime(qint64 millis) {
  QString text;
  quint64 magnitude = quint64(millis);
  if (millis < 0) {
    text = QStringLiteral("-");
    magnitude = 0 - magnitude;  // also right for the most negative value
  }
  const quint64 totalSeconds = magnitude / 1000;
  const quint64 days = totalSeconds / 86400;
  const quint64 hours = totalSeconds % 86400 / 3600;
  const quint64 minutes = totalSeconds % 3600 / 60;
  const quint64 seconds = totalSeconds % 60;
  if (days > 0) text += QString::number(days) + QStringLiteral("d:");
  if (days > 0 || hours > 0) text += QString::number(hours) + QStringLiteral("h:");
  if (days > 0 || hours > 0 || minutes > 0) text += QString::number(minutes) + QStringLiteral("m:");
  text += QString::number(seconds) + QStringLiteral("s");
  return text;
}

QDateTime TimeUtil::timestampToDateTime(const QString& timestamp) {
  // A day padded with a second blank, as in "Jan  5", would not match the single blank in the
  // format.
  static const QRegularExpression kBlanks(QStringLiteral(" +"));
  QString text = timestamp;
  text.replace(kBlanks, QStringLiteral(" "));
  return englishLocale().toDateTime(text, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

// The text names no zone and is read as local time, hence the conversion. 14:30 UTC on 5 March
// 2024 gives 24030514; text that cannot be parsed gives 0.
int TimeUtil::timestampToBuildNumber(const QString& timestamp) {
  const QDateTime dateTime = timestampToDateTime(timestamp);
  if (!dateTime.isValid()) return 0;
  return dateTime.toUTC().toString(QStringLiteral("yyMMddHH")).toInt();
}
