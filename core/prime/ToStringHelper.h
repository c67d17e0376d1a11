#pragma once
// Builder of the one-line debug text of a record: "ClassName[name=value, ...]", or
// "ClassName[Null]" when the first entry is m_isNull=true.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <type_traits>

#include "core/prime/CsvUtil.h"
#include "core/prime/FlatSet.h"

class QSize;

class ToStringHelper {
 public:
  // baseText: the toString() of the base class, or empty; its bracketed body becomes the first entry.
  explicit ToStringHelper(const QString& className, const QString& baseText = QString());

  void append(const QString& name, const QString& value);
  void append(const QString& name, const char* value);
  void append(const QString& name, bool value);
  void append(const QString& name, const QMap<QString, QString>& value);
  void append(const QString& name, const QSize& value);
  // A char would otherwise be taken as a bool; write it as text or as a number explicitly.
  void append(const QString& name, char value) = delete;

  // Numbers as decimal text (floating point as 'g' with precision 6). Without these an integer
  // would silently take the bool overload.
  template <typename T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
  void append(const QString& name, T value) {
    append(name, QString::number(value));
  }
  template <typename T>
    requires std::is_enum_v<T>
  void append(const QString& name, T value) {
    append(name, QString::number(static_cast<std::underlying_type_t<T>>(value)));
  }

  template <typename T>
    requires std::is_integral_v<T>
  void append(const QString& name, const FlatSet<T>& value) {
    appendIdList(name, CsvUtil::toCsv(value.list(), 10));
  }
  template <typename T>
    requires std::is_integral_v<T>
  void append(const QString& name, const QList<T>& value) {
    appendIdList(name, CsvUtil::toCsv(value, 10));
  }

  QString toString() const;

 private:
  void appendIdList(const QString& name, const QString& csv);

  QString m_className;
  QStringList m_entries;  // name and value alternating
};
