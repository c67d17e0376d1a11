#pragma once
// One line of comma-separated values, as texts or as integers.
#include <QList>
#include <QString>
#include <QStringList>

#include <type_traits>

#include "core/prime/Scalars.h"

class CsvUtil {
 public:
  CsvUtil() = delete;

  static QString toCsv(const QStringList& fields);
  // Replaces *fields and gives true on success; a malformed line gives false and leaves *fields as it was.
  static bool fromCsv(const QString& line, QStringList* fields);

  template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
  static QString toCsv(const QList<T>& values, int base = 10) {
    QString line;
    for (qsizetype i = 0; i < values.size(); ++i) {
      if (i > 0)
        line += QLatin1Char(',');
      line += QString::number(values.at(i), base);
    }
    return line;
  }

  template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
  static bool fromCsv(const QString& line, QList<T>* values, int base = 10) {
    QStringList fields;
    if (!fromCsv(line, &fields))
      return false;
    QList<T> parsed;
    parsed.reserve(fields.size());
    for (const QString& field : fields) {
      T value{};
      if (!Scalars::fromString(field, &value, base))
        return false;
      parsed.append(value);
    }
    *values = parsed;
    return true;
  }
};
